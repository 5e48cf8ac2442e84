#pragma once

#include "platform/wire/Value.h"

#include <QListView>

namespace platform {

class ItemRenderer;
class RecordListModel;

// The list of a list screen: the rows of a list of records, each drawn by the list's one row renderer, scrolled by
// the pixel and by flicking on a touch screen. Rows are painted as they come into sight, never built as widgets,
// so a list of thousands of records lays out and scrolls as fast as a short one (with a renderer of uniform rows
// the list measures one row only).
//
// A tap on a row selects it and tells itemClicked() the row's record. The scroll bar is the toolkit's; a screen
// that wants the app's look gives its own with setVerticalScrollBar().
class RecordList : public QListView
{
    Q_OBJECT

public:
    explicit RecordList(QWidget *parent = nullptr);
    ~RecordList() override;

    // The rows. setList() shows a list anew (a value that is not a list shows no rows); list() is the handle given.
    RecordListModel *records() const { return m_records; }
    void setList(const Value &list);
    Value list() const;
    int count() const;

    // The renderer that draws every row; the list takes it as its child, and the one it had goes. Null changes
    // nothing.
    void setItemRenderer(ItemRenderer *renderer);
    ItemRenderer *itemRenderer() const { return m_renderer; }

    // The selected row and its record: -1 and absent while none is.
    int selectedIndex() const;
    Value selectedItem() const;

signals:
    // A row was tapped (or clicked), after it was selected.
    void itemClicked(const platform::Value &record, int row);

private:
    void rowClicked(const QModelIndex &index);

    RecordListModel *m_records;
    ItemRenderer *m_renderer = nullptr;
};

} // namespace platform
