#include "platform/shell/RecordListModel.h"

namespace platform {

RecordListModel::RecordListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void RecordListModel::setList(const Value &list)
{
    beginResetModel();
    m_list = list;
    endResetModel();
}

Value RecordListModel::record(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return m_list.at(row);
}

Value RecordListModel::record(const QModelIndex &index)
{
    const QVariant held = index.data(RecordRole);
    return held.metaType() == QMetaType::fromType<Value>() ? held.value<Value>() : Value();
}

void RecordListModel::refresh()
{
    beginResetModel();
    endResetModel();
}

void RecordListModel::refreshRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_list.isList())
        return 0;
    return int(m_list.size());
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (role != RecordRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return QVariant::fromValue(m_list.at(index.row()));
}

} // namespace platform
