#include "korvana/helpdesk/IconItemRenderer.h"

#include "icons/Icon.h"
#include "platform/shell/Fonts.h"

#include <QPainter>

namespace korvana::helpdesk {

namespace {
constexpr int Altura = 52;
constexpr int Margem = 16;
constexpr int LadoSeta = 14;
} // namespace

IconItemRenderer::IconItemRenderer(const QString &labelField, QObject *parent)
    : ItemRenderer(parent)
    , m_labelField(labelField)
{
    setRowHeight(Altura);
}

void IconItemRenderer::paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                                   const QStyleOptionViewItem &option) const
{
    Q_UNUSED(option)
    const QRect seta(rect.right() - Margem - LadoSeta + 1, rect.top() + (rect.height() - LadoSeta) / 2, LadoSeta,
                     LadoSeta);
    painter->setRenderHint(QPainter::Antialiasing);
    icons::Icon::paint(painter, QStringLiteral("arrow"), seta);
    painter->setFont(platform::Fonts::font(16));
    painter->setPen(QColor(CorTexto));
    drawLine(painter, QRect(rect.left() + Margem, rect.top(), seta.left() - rect.left() - 2 * Margem, rect.height()),
             record[m_labelField].toText());
}

} // namespace korvana::helpdesk
