#pragma once

#include <QString>
#include <QWidget>

#include <optional>

namespace skins {
class SkinnableNumericStepper;
}

namespace controls {

class TextInput;

// A month of a year as "MM/YYYY", typed, stepped month by month with a stepper whose value is the six-digit YYYYMM
// (this month when the control is made, the field then empty) or set by keys in the field while it is editable: Up
// and Down a month, Page Up and Page Down a year, H or T this month, P January and U December of this year, "+" and
// "-" a month (a year with Ctrl held). Months are 01 to 12 and years 2000 to 2050; a step that leaves them changes
// nothing. Typing changes the text alone.
//
// Read from the text: without "/", exactly six characters as month and year as they are; with "/", the digits of the
// first part as the month ("0" put in front of one digit) and of the second as the year ("20" in front of two).
class MonthYearInput : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(bool editable READ editable WRITE setEditable NOTIFY editableChanged)

public:
    explicit MonthYearInput(QWidget *parent = nullptr);

    // Shows "MM/YYYY" and steps to it when the text yields a month and a year; otherwise nothing changes.
    void setValue(const QString &text);
    // "MM/YYYY" as read from the field; a null text when it holds no month or no year.
    QString getValue() const;
    QString text() const { return getValue(); }
    QString getMonth() const;
    QString getYear() const;
    // Clearing a form keeps the month shown.
    void pblLimpaCampos() { }

    // While false the keys do nothing and the field and the stepper take no input.
    bool editable() const { return m_editable; }
    void setEditable(bool editable);

    TextInput *ti() const { return m_ti; }
    skins::SkinnableNumericStepper *ns() const { return m_ns; }

signals:
    void valueCommit();
    void editableChanged(bool editable);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct MesAno
    {
        QString mes;
        QString ano;
    };
    static std::optional<MesAno> ler(const QString &text);
    void passo();
    void passoPara(double value);
    void tecla(const QKeyEvent *event);

    TextInput *m_ti;
    skins::SkinnableNumericStepper *m_ns;
    bool m_editable = true;
};

} // namespace controls
