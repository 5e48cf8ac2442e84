#pragma once

#include "controls/ControleFiltro.h"
#include "platform/wire/Value.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace controls {

class CheckBox;

// One check box per record of a list (edit mode), or in browse (read-only) mode the labels of the chosen records.
//
// In edit mode the children are exactly one CheckBox per record, in record order, each wearing checkboxSkin, full
// width, labelled with the record's labelField and named by its dataField value as text. In browse mode the list
// shows a label per chosen record once selectedItems or values is set, with no gap between them. Which children
// exist changes only when dataProvider, selectedItems or values is set (or locRemoveItems() runs): switching browser
// changes the look alone, white with no border in edit mode, the shared read-only colour with an inset border in
// browse mode.
//
// Outside search its stored value is sResultado, the filter-control member that the forms read.
class CheckBoxList : public QWidget, public ControleFiltro
{
    Q_OBJECT

public:
    explicit CheckBoxList(QWidget *parent = nullptr);

    // The choices: a list of records (anything else counts as none), held as a new list over the same records.
    platform::Value dataProvider() const { return m_records; }
    void setDataProvider(const platform::Value &records);
    QString labelField() const { return m_labelField; }
    void setLabelField(const QString &field) { m_labelField = field; }
    QString dataField() const { return m_dataField; }
    void setDataField(const QString &field) { m_dataField = field; }
    bool browser() const { return m_browser; }
    void setBrowser(bool browser);
    // Set by the forms when the choices come from the profile or the server; only kept here.
    bool valorComboBD() const { return m_valorComboBD; }
    void setValorComboBD(bool value) { m_valorComboBD = value; }

    // The records of the ticked boxes, in record order; null when none is ticked, and always in browse mode.
    platform::Value selectedItems() const;
    // Edit mode: unticks every box, then ticks the box each record's dataField value names (first such box; a
    // value naming none is skipped). Browse mode: one label per record, showing the labelField of the last record of
    // the list whose dataField equals the record's (empty when none does).
    void setSelectedItems(const platform::Value &records);
    // The dataField values of the ticked records joined by ";"; null when none is ticked, and always in browse mode.
    platform::Value values() const;
    // The parts of a text joined by ";" as records of that dataField value, set as selectedItems; an empty text
    // names none.
    void setValues(const platform::Value &text);
    // The "data" field of each chosen record joined by ";" ("" when none), whatever dataField holds.
    QString sResultado() const override;

    // Enables or disables every check box there is.
    void setEditable(bool editable);
    // Edit mode: ticks (or unticks) every box; browse mode: nothing.
    void selectAll(bool flag = true);
    void locRemoveItems();

    // The check boxes of edit mode, in record order.
    QList<CheckBox *> checkBoxes() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyModeLook();

    platform::Value m_records = platform::Value::list();
    QString m_labelField = QStringLiteral("label");
    QString m_dataField = QStringLiteral("data");
    bool m_browser = false;
    bool m_valorComboBD = false;
    QVBoxLayout *m_layout;
    QList<QPointer<CheckBox>> m_boxes;
};

} // namespace controls
