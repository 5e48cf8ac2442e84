#include "skins/LabelItemRenderer.h"

#include "platform/shell/Fonts.h"

#include <QPainter>

namespace skins {

namespace {
const QColor RowText(0x33, 0x33, 0x33);
constexpr int RowHeight = 30;
} // namespace

LabelItemRenderer::LabelItemRenderer(QObject *parent)
    : platform::ItemRenderer(parent)
{
    setRowHeight(RowHeight);
}

QString LabelItemRenderer::labelOf(const platform::Value &entry, const QString &labelField)
{
    return entry.isRecord() ? entry.get(labelField).toText() : entry.toText();
}

void LabelItemRenderer::paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                                    const QStyleOptionViewItem &) const
{
    painter->setFont(platform::Fonts::font(14));
    painter->setPen(RowText);
    drawLine(painter, rect.adjusted(8, 0, -8, 0), labelOf(record, m_labelField));
}

} // namespace skins
