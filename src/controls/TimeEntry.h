#pragma once

#include "platform/wire/Value.h"

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

namespace skins {
class SkinnableNumericStepper;
}

namespace controls {

class TextInput;

// A time of day: hour, minute and (with showSeconds) second fields side by side, an am/pm field in 12-hour mode, and
// one stepper (TimeEntryNumericStepper) whose buttons stick out at the right of the fields and step the field last
// touched, wrapping at the ends of its range (hours 0 to 23, or 1 to 12 in 12-hour mode; minutes and seconds 0 to
// 59); on the am/pm field they switch am and pm.
//
// The fields and the values are apart: typing changes a field's text (a number out of range becomes the highest
// hour, or "59") and the stepper's value; the values take the fields' numbers when a field is left (the hour from
// its text, the minute and second from the stepper), when the stepper steps, and from the setters. Each value shown
// anew is written with two digits (an hour above 12 as its remainder in 12-hour mode). The arrow keys in a field
// move the stepper's value alone.
class TimeEntry : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int hour READ hour WRITE setHour NOTIFY hourChanged)
    Q_PROPERTY(int minute READ minute WRITE setMinute NOTIFY minuteChanged)
    Q_PROPERTY(int second READ second WRITE setSecond NOTIFY secondChanged)
    Q_PROPERTY(QString am_pm READ am_pm WRITE setAm_pm NOTIFY am_pmChanged)
    Q_PROPERTY(bool is24Hour READ is24Hour WRITE setIs24Hour NOTIFY is24HourChanged)
    Q_PROPERTY(bool showSeconds READ showSeconds WRITE setShowSeconds NOTIFY showSecondsChanged)
    Q_PROPERTY(bool editable READ editable WRITE setEditable NOTIFY editableChanged)

public:
    explicit TimeEntry(QWidget *parent = nullptr);
    ~TimeEntry() override;

    enum class Campo { Hora, Minuto, Segundo, AmPm };

    // A number check of a typed value: its lowest and highest value.
    struct NumberCheck
    {
        int lowest = 0;
        int highest = 59;
        bool accepts(int value) const { return value >= lowest && value <= highest; }
    };
    NumberCheck hourValidator;
    NumberCheck minuteValidator;
    NumberCheck secondValidator;

    int hour() const { return m_hour; }
    void setHour(int hour);
    int minute() const { return m_minute; }
    void setMinute(int minute);
    int second() const { return m_second; }
    void setSecond(int second);
    QString am_pm() const { return m_amPm; }
    void setAm_pm(const QString &amPm);

    std::optional<int> defaultHour;
    int defaultMinute = 0;
    int defaultSecond = 0;

    bool is24Hour() const { return m_is24Hour; }
    void setIs24Hour(bool is24Hour);
    bool showSeconds() const { return m_showSeconds; }
    void setShowSeconds(bool show);
    // While false the fields take no typing, the stepper does not step and the keys do nothing.
    bool editable() const { return m_editable; }
    void setEditable(bool editable);

    int highestHour() const { return m_is24Hour ? 23 : 12; }
    int lowestHour() const { return m_is24Hour ? 0 : 1; }

    // The three values and their defaults from the texts (an empty text is 0), each text written into its field
    // with a leading "0" when shorter than two characters, then the completion step.
    void setHourMinuteString(const QString &hora, const QString &minuto, const QString &segundo = QStringLiteral("0"));
    void setHourMinute(int hora, int minuto, int segundo = 0);
    // The hour, minute and second of a server timestamp in the profile's zone.
    void setFromValue(qint64 seconds);
    // The fields as shown: hour:minute, and hour, minute and second joined by the separator.
    QString getHourMinute() const;
    QString getHoraCompleta(const QString &separador = QStringLiteral(":")) const;
    // {hour, minute, second}
    platform::Value timeValue() const;
    // The values take the numbers of the three fields.
    void updateVariables();
    // Back to a new entry's state: "00" in the fields, the values and defaults 0.
    void limpar();

    TextInput *hourText() const { return m_hourText; }
    TextInput *minuteText() const { return m_minuteText; }
    TextInput *secondText() const { return m_secondText; }
    TextInput *amPMText() const { return m_amPMText; }
    QWidget *timeBox() const { return m_timeBox; }
    skins::SkinnableNumericStepper *timeStepper() const { return m_stepper; }
    // The field the stepper acts on; the hour field until another is touched.
    TextInput *focusedField() const;
    double stepValue() const { return m_stepValue; }

    QSize sizeHint() const override;

signals:
    void valueCommit();
    void hourChanged(int hour);
    void minuteChanged(int minute);
    void secondChanged(int second);
    void am_pmChanged(const QString &amPm);
    void is24HourChanged(bool is24Hour);
    void showSecondsChanged(bool show);
    void editableChanged(bool editable);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    TextInput *campo(Campo qual) const;
    std::optional<Campo> campoDe(const QObject *display) const;
    NumberCheck &verificacao(Campo qual);
    int numero(Campo qual) const;
    int embrulha(Campo qual, int valor) const;
    void mostra(Campo qual, int valor);
    void completar();
    void tocar(Campo qual);
    void passoDoStepper();
    void setaDoTeclado(Campo qual, int direcao);
    void trocaAmPm();
    void saiu(Campo qual);
    void digitou(Campo qual);
    void limitesDoStepper();
    void posicionar();
    void aplicarModo();

    TextInput *m_hourText;
    TextInput *m_minuteText;
    TextInput *m_secondText;
    TextInput *m_amPMText;
    QLabel *m_separadorSegundos;
    QWidget *m_timeBox;
    skins::SkinnableNumericStepper *m_stepper;
    int m_hour = 0;
    int m_minute = 0;
    int m_second = 0;
    QString m_amPm = QStringLiteral("am");
    bool m_is24Hour = false;
    bool m_showSeconds = false;
    bool m_editable = true;
    std::optional<Campo> m_focado;
    double m_stepValue = 0;
    bool m_amPmTocado = false;
};

} // namespace controls
