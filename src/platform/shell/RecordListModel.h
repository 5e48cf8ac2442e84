#pragma once

#include "platform/wire/Value.h"

#include <QAbstractListModel>

namespace platform {

// The rows of a list screen: a list of records (platform::Value) shown as one row each, in order. The model keeps
// the handle it was given, not a copy, so the owner's list and the rows are one object, and list() can be compared
// by identity (isSame) with a list the owner keeps, such as the app's shared empty list that blanks a list. A value
// that is not a list shows no rows.
//
// The model never changes the list. An owner that changes the list in place (appends a page, edits a record) tells
// the model with refresh() or refreshRow(); giving a list with setList() always shows it anew.
class RecordListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The row's record, as a QVariant holding a platform::Value.
    static constexpr int RecordRole = Qt::UserRole;

    explicit RecordListModel(QObject *parent = nullptr);

    // Shows the rows of `list`, resetting the views, even when it is the list already shown.
    void setList(const Value &list);
    // The value last given (absent before any).
    Value list() const { return m_list; }

    // The record of a row; absent outside the rows.
    Value record(int row) const;
    // The record of an index of this model (Qt::UserRole of any model); absent for an index without one.
    static Value record(const QModelIndex &index);

    // The list given changed in place: every row is read again.
    void refresh();
    // One row's record changed in place: that row is drawn again.
    void refreshRow(int row);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    Value m_list;
};

} // namespace platform
