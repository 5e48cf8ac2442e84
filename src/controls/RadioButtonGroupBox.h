#pragma once

#include "platform/wire/Value.h"

#include <QList>
#include <QWidget>

class QBoxLayout;
class QButtonGroup;

namespace skins {
class SkinnableRadioButton;
}

namespace controls {

// One radio button per record, in one radio group, one value chosen; laid out in a column, or in a row after
// setHorizontalLayout(). The buttons are built from the records the box holds when it is first shown, and again by
// pblMontarLista(). Each button is labelled with its record's labelField and stands for its dataField value.
//
// selectedValue remembers the value given last and selects the button with that value (compared loosely), or none;
// buttons built later select by it too. Reading gives the selected button's value when it is neither empty nor zero,
// else the value remembered.
class RadioButtonGroupBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool editable READ editable WRITE setEditable)

public:
    explicit RadioButtonGroupBox(QWidget *parent = nullptr);

    platform::Value dataProvider() const { return m_records; }
    void setDataProvider(const platform::Value &records) { m_records = records; }
    QString labelField() const { return m_labelField; }
    void setLabelField(const QString &field) { m_labelField = field; }
    QString dataField() const { return m_dataField; }
    void setDataField(const QString &field) { m_dataField = field; }

    void pblMontarLista();
    void setHorizontalLayout();

    platform::Value selectedValue() const;
    void setSelectedValue(const platform::Value &value);

    // The enabled flag: the buttons follow it, and the background is white while editable, the shared read-only
    // colour otherwise.
    bool editable() const { return isEnabled(); }
    void setEditable(bool editable);

    QList<skins::SkinnableRadioButton *> buttons() const;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void selectRemembered();

    platform::Value m_records = platform::Value::null();
    QString m_labelField = QStringLiteral("label");
    QString m_dataField = QStringLiteral("data");
    platform::Value m_remembered = platform::Value::null();
    QBoxLayout *m_layout;
    QButtonGroup *m_group;
    bool m_built = false;
    bool m_editable = true;
};

} // namespace controls
