#include "platform/shell/ItemRenderer.h"

#include "platform/shell/RecordListModel.h"

#include <QAbstractScrollArea>
#include <QPainter>

namespace platform {

ItemRenderer::ItemRenderer(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

void ItemRenderer::setRowHeight(int height)
{
    if (height == m_rowHeight || height <= 0)
        return;
    m_rowHeight = height;
    emit sizeHintChanged(QModelIndex());
}

void ItemRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const QRect row = option.rect;
    painter->fillRect(row, option.state.testFlag(QStyle::State_Selected) ? SelectedGround : Ground);
    painter->fillRect(QRect(row.left(), row.bottom(), row.width(), 1), Separator);
    const Value record = RecordListModel::record(index);
    if (!record.isAbsent()) {
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::Text));
        paintRecord(painter, row.adjusted(0, 0, 0, -1), record, option);
    }
    painter->restore();
}

QSize ItemRenderer::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Rows take the list's width; only their height is the renderer's.
    if (uniformHeight())
        return {1, m_rowHeight};
    const auto *list = qobject_cast<const QAbstractScrollArea *>(option.widget);
    const int width = list ? list->viewport()->width() : option.rect.width();
    return {1, recordHeight(RecordListModel::record(index), width)};
}

int ItemRenderer::recordHeight(const Value &record, int width) const
{
    Q_UNUSED(record)
    Q_UNUSED(width)
    return m_rowHeight;
}

void ItemRenderer::drawLine(QPainter *painter, const QRect &rect, const QString &text, Qt::Alignment alignment)
{
    QString line = text;
    line.replace(u'\n', u' ').replace(u'\r', u' ');
    const QString shown = painter->fontMetrics().elidedText(line, Qt::ElideRight, rect.width());
    painter->drawText(rect, int(alignment) | Qt::TextSingleLine, shown);
}

} // namespace platform
