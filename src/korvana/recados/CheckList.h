#pragma once

#include "platform/shell/RecordList.h"

#include <vector>

namespace korvana::recados {

// A list of records with a check box on every row, for choosing among a company's co-workers: rows are drawn by one
// renderer, as every list of the app, however many records there are. A tap on a row checks or unchecks it.
class CheckList : public platform::RecordList
{
    Q_OBJECT

public:
    explicit CheckList(QWidget *parent = nullptr);

    // The records, each with its box unchecked; anything but a list shows none.
    platform::Value dataProvider() const { return list(); }
    void setDataProvider(const platform::Value &records);
    // The fields that give a row its caption and a record its key.
    QString labelField() const { return m_labelField; }
    void setLabelField(const QString &field);
    QString dataField() const { return m_dataField; }
    void setDataField(const QString &field) { m_dataField = field; }

    // The records whose box is checked, in list order; null when none is.
    platform::Value selectedItems() const;
    // Unchecks every box, then checks the box of each record given, found by its key; null or an empty list leaves
    // all unchecked.
    void setSelectedItems(const platform::Value &records);
    // Checks (or unchecks) every box.
    void selectAll(bool flag = true);

    bool isChecked(int row) const;
    void setChecked(int row, bool checked);

signals:
    // A box was checked or unchecked.
    void change();

private:
    std::vector<bool> m_checked;
    QString m_labelField = QStringLiteral("label");
    QString m_dataField = QStringLiteral("data");
};

} // namespace korvana::recados
