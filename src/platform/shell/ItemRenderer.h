#pragma once

#include "platform/wire/Value.h"

#include <QColor>
#include <QStyledItemDelegate>

namespace platform {

// The base of every list row renderer (the app's *Detalhes and *ItemRenderer classes): it paints one row from its
// record and says how high the row is. Rows are painted, not built from widgets, so a list of any length costs the
// rows on the screen only.
//
// A subclass draws its record in paintRecord(); the base has drawn the row's ground by then: white, tinted while the
// row is selected (a tap selects it), with a separator line along its foot. By default every row is rowHeight()
// high, and the list measures a single row; a renderer whose rows differ in height answers false from
// uniformHeight() and gives each row's height in recordHeight().
class ItemRenderer : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ItemRenderer(QObject *parent = nullptr);

    // Height of every row while uniformHeight() holds, in layout units.
    int rowHeight() const { return m_rowHeight; }
    void setRowHeight(int height);

    virtual bool uniformHeight() const { return true; }

    static inline const QColor Ground{Qt::white};
    static inline const QColor SelectedGround{0xEA, 0xF2, 0xF8};
    static inline const QColor Separator{0xE5, 0xE8, 0xE8};

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    // Draws the row's record into rect (the row's rectangle less its separator line). The painter is restored
    // afterwards. Not called for a row that holds no record: such a row shows its ground only.
    virtual void paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                             const QStyleOptionViewItem &option) const = 0;
    // The height of the row of this record in a list `width` wide; asked only when uniformHeight() is false. The
    // default is rowHeight().
    virtual int recordHeight(const Value &record, int width) const;

    // One line of text in rect, cut short with an ellipsis when it does not fit, in the painter's font and pen.
    static void drawLine(QPainter *painter, const QRect &rect, const QString &text,
                         Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

private:
    int m_rowHeight = 48;
};

} // namespace platform
