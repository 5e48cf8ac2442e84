#include "korvana/notificacoes/ListNotificationsItemRenderer.h"

#include "icons/Icon.h"
#include "korvana/notificacoes/EntradasNotificacao.h"
#include "platform/shell/Fonts.h"

#include <QPainter>

namespace korvana::notificacoes {

namespace {

const QColor Tinta(0x34, 0x49, 0x5E);

} // namespace

ListNotificationsItemRenderer::ListNotificationsItemRenderer(QObject *parent)
    : ItemRenderer(parent)
{
    setRowHeight(Altura);
}

QString ListNotificationsItemRenderer::icone(const platform::Value &item)
{
    return EntradasNotificacao::icone(item);
}

QString ListNotificationsItemRenderer::titulo(const platform::Value &item)
{
    return EntradasNotificacao::titulo(item);
}

void ListNotificationsItemRenderer::paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                                                const QStyleOptionViewItem &option) const
{
    Q_UNUSED(option)
    const QString nome = icone(record);
    if (nome.isEmpty())
        return;
    const QRect areaIcone(rect.left() + Margem, rect.top() + (rect.height() - LadoIcone) / 2, LadoIcone, LadoIcone);
    painter->setRenderHint(QPainter::Antialiasing);
    icons::Icon::paint(painter, nome, areaIcone);

    const QRect areaTitulo(areaIcone.right() + 1 + Margem, rect.top(), rect.right() - areaIcone.right() - 2 * Margem,
                           rect.height());
    painter->setFont(platform::Fonts::font(15));
    painter->setPen(Tinta);
    drawLine(painter, areaTitulo, titulo(record));
}

} // namespace korvana::notificacoes
