#pragma once

#include "controls/DateInput.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

namespace controls {

class TextInput;

// One date, a period of two dates, or a range of elapsed days. The date box holds the start date, the caption
// (catalogue text 9514) and the end date, which shows until the owner hides it (keeping its room); the elapsed-days
// box holds two day counts. The date box shows until the owner shows the other.
//
// The elapsed-days explanation (pblChangeTempoCorrido, also on every edit of a count) reads "Período entre: <today
// minus the larger count> a <today minus the smaller>" in the user's language, today being the server clock's day
// on the device; it goes to the owner's label lblInfoPeriodo when one is set, and always to infoPeriodo().
class PeriodoInput : public QWidget, public DateInputHost
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text)

public:
    explicit PeriodoInput(QWidget *parent = nullptr);

    QWidget *objPai() const { return m_objPai; }
    void setObjPai(QWidget *parent) { m_objPai = parent; }
    QWidget *overlayParent() const override { return m_objPai; }

    // Each date in seconds (0 empties it).
    void setValue(qint64 inicio, qint64 fim);
    void setValueDateTimeString(const platform::Value &inicio, const platform::Value &fim);
    // "start;end", each the date's year/month/day text with " 00:00:00.000" ("" when empty); the start alone while
    // the end is hidden.
    QString getValue() const;
    // "start;end" in seconds (0 when empty); the start alone while the end is hidden.
    QString getValueNumber() const;
    // "De: 01/05/2024 até 31/05/2024", or "Data: 01/05/2024" while the end is hidden, in the user's language.
    QString getValueStringFormatado() const;
    // As getValue(), with nothing between the two dates.
    QString text() const;

    void setValueTempoCorrido(const QString &inicio, const QString &fim);
    // "" when either count is empty; else "start;end" as typed.
    QString getValueTempoCorrido() const;
    void pblChangeTempoCorrido();
    QString infoPeriodo() const { return m_infoPeriodo; }
    // The owner's label for the explanation; none by default.
    QPointer<QLabel> lblInfoPeriodo;

    void setEditable(bool editable);
    bool dataFinalVisible() const { return m_dataFinalVisible; }
    void setDataFinalVisible(bool visible);
    // Shows the elapsed-days box in place of the date box, or the reverse.
    void mostrarTempoCorrido(bool tempoCorrido);
    // Does nothing: a request to focus the control leaves the focus where it is.
    void setFocus() { }

    DateInput *dataini() const { return m_dataini; }
    DateInput *datafim() const { return m_datafim; }
    QLabel *separador() const { return m_separador; }
    QWidget *boxContainer() const { return m_box; }
    QWidget *boxContainerTempoCorrido() const { return m_boxTempo; }
    TextInput *edtTempoCorridoIni() const { return m_tempoIni; }
    TextInput *edtTempoCorridoFim() const { return m_tempoFim; }

signals:
    void dateChooserOpen();
    void dateChooserClose();
    void infoPeriodoChanged(const QString &text);

private:
    QWidget *m_box;
    DateInput *m_dataini;
    QLabel *m_separador;
    DateInput *m_datafim;
    QWidget *m_boxTempo;
    TextInput *m_tempoIni;
    TextInput *m_tempoFim;
    QPointer<QWidget> m_objPai;
    bool m_dataFinalVisible = true;
    QString m_infoPeriodo;
};

} // namespace controls
