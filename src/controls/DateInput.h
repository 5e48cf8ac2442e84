#pragma once

#include "controls/TextInput.h"
#include "platform/wire/Value.h"

#include <QCalendarWidget>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class QKeyEvent;

namespace controls {

// A control made of date inputs (the period input, the date-time pair) is a strip too small to hold their overlays:
// its date inputs lay them on its overlay parent when it has one, else on the overlay parent found from it.
class DateInputHost
{
public:
    virtual ~DateInputHost() = default;
    virtual QWidget *overlayParent() const = 0;
};

// The app's one-line date field: the date typed as digits and "/" in the language's order (day first, or month first
// where catalogue text 63 starts with "MM"), read as Unix seconds (64-bit) of local midnight or as the year-month-day
// text, with a date chooser ("dc") and a count field ("tiAdd") that open over the screen in the overlay parent.
//
// Keys in the field while it is editable (each release first closes both overlays, keeping the focus): H or T today
// (the server clock's day), L empty, "+" or Page Up the count field with 1, "-" or Page Down with -1 (the field's
// date, or today, written out again first), Up or Down the date chooser. The chooser opens at its own last choice;
// each change of it writes its day into the field, a tap or Enter writes it and closes, Escape closes. Focus leaving
// either overlay closes both 150 ms later; focusing the field closes them at once. Enter in the count field moves
// the date by the count, in days ("+" and "-") or months (Page Up and Page Down), and closes.
//
// The overlay parent is the owner's: the first parent that is neither a form row nor a form-row container (nor the
// row inside one), or the navigator's active view when that parent is a view or there is none.
//
// Dates the control reads or makes (getValue, today, the chooser's day) are days of the device's zone and are written
// in it; setValue shows a server timestamp in the profile's zone.
class DateInput : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool editable READ editable WRITE setEditable NOTIFY editableChanged)
    Q_PROPERTY(QString textValido READ textValido)
    Q_PROPERTY(qint64 date READ date)

public:
    explicit DateInput(QWidget *parent = nullptr);
    ~DateInput() override;

    // 0 empties the field; any other value shows that instant's day in the profile's zone.
    void setValue(qint64 seconds);
    // The typed day at local midnight in seconds; 0 for fewer than two parts, no year, year 0 or a day out of reach.
    // Days and months out of their range roll over (31/02/2024 is 2 March).
    qint64 getValue() const;
    qint64 date() const { return getValue(); }
    // Year, month and day as typed, joined by the separator, with " 00:00:00.000" when asked; "" for fewer than two
    // parts.
    QString getValueDateTimeString(const QString &separador = QStringLiteral("/"), bool comHora = true) const;
    // Shows a year-month-day value (anything after its first inner blank ignored) in the application's language's
    // order; empties the field for null or for anything but three parts.
    void setValueDateTimeString(const platform::Value &value, const QString &separador = QStringLiteral("/"));
    // Day "DD", month "MM", year "YYYY" and "YYYY-MM-DD" of getValue(); "" when it is 0.
    QString getDia() const;
    QString getMes() const;
    QString getAno() const;
    QString getValueString() const;
    // Puts the text into the field as it is.
    void setValueString(const QString &text);
    QString textValido() const;

    // Closes the chooser and the count field and gives the field the focus.
    void pblEscondeCalendario();
    // Does nothing: a request to focus the control leaves the focus where it is.
    void setFocus() { }

    QWidget *objPai() const { return m_objPai; }
    void setObjPai(QWidget *parent) { m_objPai = parent; }

    bool editable() const { return m_editable; }
    void setEditable(bool editable);

    // The count field's count and mode ("+", "-", "PU", "PD"), and the date it counts from.
    int count() const { return m_count; }
    QString countMode() const { return m_countMode; }
    qint64 baseDate() const { return m_baseDate; }

    TextInput *ti() const { return m_ti; }
    // The overlays; made again should the overlay parent have taken one down with it.
    QCalendarWidget *dc();
    TextInput *tiAdd();
    bool calendarioAberto() const;
    bool contadorAberto() const;

signals:
    void valueCommit();
    void dateChooserOpen();
    void dateChooserClose();
    void editableChanged(bool editable);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Partes
    {
        QString dia;
        QString mes;
        QString ano;
    };
    bool partes(Partes *saida) const;
    QWidget *acharObjPai();
    void teclaNoCampo(QKeyEvent *event);
    void teclaNoContador(QKeyEvent *event);
    bool teclaNoCalendario(QKeyEvent *event);
    void abrirContador(int count, const QString &mode);
    void abrirCalendario();
    void fecharOverlays(bool manterFoco);
    void focoMudou(QWidget *antes, QWidget *agora);
    void escreveDia(qint64 segundos);
    void calendarioEscolheu();
    void aplicarContador();
    qint64 hoje() const;
    QCalendarWidget *calendario() const { return qobject_cast<QCalendarWidget *>(m_dc.data()); }
    TextInput *contador() const { return qobject_cast<TextInput *>(m_tiAdd.data()); }
    void atualizarEstilo();

    TextInput *m_ti;
    // Held as plain widgets: while one is being taken down it is no longer of its own class, yet still reports.
    QPointer<QWidget> m_dc;
    QPointer<QWidget> m_tiAdd;
    QPointer<QWidget> m_objPai;
    bool m_editable = true;
    int m_count = 1;
    QString m_countMode = QStringLiteral("+");
    qint64 m_baseDate = 0;
    QTimer m_fechar;
};

} // namespace controls
