/*
 * Paints a branch as a single line of fixed height from the `icone` and `label` of its row, which
 * GestaoCRamosView::LocMakeTree() prepares, so the choice of icon for a kind is made there and not
 * while painting.
 */
#include "korvana/conhecimento/RamoDetalhes.h"

#include "icons/Icon.h"
#include "korvana/conhecimento/Conhecimento.h"
#include "platform/shell/Fonts.h"

#include <QPainter>

namespace korvana::conhecimento {

namespace {
constexpr int Altura = 48;
constexpr int Margem = 14;
constexpr int LadoIcone = 15;
} // namespace

RamoDetalhes::RamoDetalhes(QObject *parent)
    : ItemRenderer(parent)
{
    setRowHeight(Altura);
}

void RamoDetalhes::paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                               const QStyleOptionViewItem &option) const
{
    Q_UNUSED(option)
    const QRect icone(rect.left() + Margem, rect.top() + (rect.height() - LadoIcone) / 2, LadoIcone, LadoIcone);
    painter->setRenderHint(QPainter::Antialiasing);
    icons::Icon::paint(painter, record[u"icone"].toText(), icone);
    painter->setFont(platform::Fonts::font(15));
    painter->setPen(Tinta);
    // In a row starting at 0 the icon covers 14 to 28, so the name begins at 28 + 1 + 10 = 39.
    const int esquerda = icone.right() + 1 + 10;
    drawLine(painter, QRect(esquerda, rect.top(), rect.right() - Margem - esquerda, rect.height()),
             record[u"label"].toText());
}

} // namespace korvana::conhecimento
