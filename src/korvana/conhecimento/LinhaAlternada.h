#pragma once

#include "platform/shell/ItemRenderer.h"

#include <QColor>
#include <QPainter>

namespace korvana::conhecimento {

// A row renderer whose rows alternate between white and a light grey, the first row white (the question rows here,
// the forum's topic and interaction rows).
class LinhaAlternada : public platform::ItemRenderer
{
public:
    using ItemRenderer::ItemRenderer;

    static inline const QColor Cinza{0xEC, 0xF0, 0xF1};
    static QColor fundo(int linha) { return linha % 2 == 0 ? Ground : Cinza; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The row's number reaches paintRecord() in the option.
        QStyleOptionViewItem opcao(option);
        opcao.index = index;
        ItemRenderer::paint(painter, opcao, index);
    }

protected:
    // Paints the row's ground in its colour (a selected row keeps the selection's tint).
    static void pintaFundo(QPainter *painter, const QRect &rect, const QStyleOptionViewItem &option)
    {
        if (!option.state.testFlag(QStyle::State_Selected))
            painter->fillRect(rect, fundo(option.index.row()));
    }
};

} // namespace korvana::conhecimento
