#pragma once

#include "controls/DateInput.h"
#include "platform/wire/Value.h"

#include <QPointer>
#include <QWidget>

class QLabel;

namespace controls {

class TimeEntry;

// The start and end of a period with their times, in one row: the start date, its time, the caption (catalogue text
// 9514), the end date and its time (24-hour time entries of hours and minutes). Its value is the two halves joined by
// ";", each the day as "YYYY-MM-DD", a blank and the time as hours:minutes; a half without a day is empty.
//
// Display states, as a form's flags choose them: "" and "exibirHoraDataAmbos" show both times,
// "exibirHoraDataInicio" the start's alone and "exibirHoraDataFinal" the end's alone; ocultarHoraAmbos hides both
// times whatever the state, ocultarPeriodoFinal the whole end half. permiteEdicao makes the four inputs editable or
// read-only. Hidden times still count in the value.
class DateTimeInput : public QWidget, public DateInputHost
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(QString currentState READ currentState WRITE setCurrentState)
    Q_PROPERTY(bool ocultarPeriodoFinal READ ocultarPeriodoFinal WRITE setOcultarPeriodoFinal)
    Q_PROPERTY(bool ocultarHoraAmbos READ ocultarHoraAmbos WRITE setOcultarHoraAmbos)
    Q_PROPERTY(bool permiteEdicao READ permiteEdicao WRITE setPermiteEdicao)

public:
    explicit DateTimeInput(QWidget *parent = nullptr);

    // The overlay parent an owner sets; the date inputs lay their overlays there (or where they find one from here).
    QWidget *objPai() const { return m_objPai; }
    void setObjPai(QWidget *parent) { m_objPai = parent; }
    QWidget *overlayParent() const override { return m_objPai; }

    void setValue(qint64 dataInicio, const QString &horaInicio, const QString &minutoInicio, qint64 dataFim,
                  const QString &horaFim, const QString &minutoFim);
    // Each time as "HH:MM".
    void setValue(qint64 dataInicio, const QString &tempoInicio, qint64 dataFim, const QString &tempoFim);
    // Four items (start day, start "HH:MM", end day, end "HH:MM"; a day as seconds or as year-month-day text) or two
    // (each half as "YYYY-MM-DD HH:MM"); any other list changes nothing.
    void setValue(const platform::Value &itens);
    QString getValue() const;
    // "" when neither date holds a day as typed; else the two dates' year/month/day texts one after the other.
    QString text() const;
    // Does nothing: a request to focus the control leaves the focus where it is.
    void setFocus() { }

    QString currentState() const { return m_state; }
    void setCurrentState(const QString &state);
    bool ocultarPeriodoFinal() const { return m_ocultarPeriodoFinal; }
    void setOcultarPeriodoFinal(bool hide);
    bool ocultarHoraAmbos() const { return m_ocultarHoraAmbos; }
    void setOcultarHoraAmbos(bool hide);
    bool permiteEdicao() const { return m_permiteEdicao; }
    void setPermiteEdicao(bool allow);

    DateInput *dataini() const { return m_dataini; }
    DateInput *datafim() const { return m_datafim; }
    TimeEntry *teHoraInicio() const { return m_teHoraInicio; }
    TimeEntry *teHoraFinal() const { return m_teHoraFinal; }
    QLabel *caption() const { return m_caption; }

signals:
    void dateChooserOpen();
    void dateChooserClose();

private:
    void aplicarVisibilidade();

    DateInput *m_dataini;
    TimeEntry *m_teHoraInicio;
    QLabel *m_caption;
    DateInput *m_datafim;
    TimeEntry *m_teHoraFinal;
    QPointer<QWidget> m_objPai;
    QString m_state;
    bool m_ocultarPeriodoFinal = false;
    bool m_ocultarHoraAmbos = false;
    bool m_permiteEdicao = true;
};

} // namespace controls
