#pragma once

#include "controls/FiltroBotao.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

namespace controls {

class PeriodoInput;

// The pop-up of a period filter: a mode ("data" one date, "periodo" two dates, "tempo" two counts of days back
// from today), the period input that holds the dates and counts, the line that explains a span of days, OK and
// Cancel. OK in mode "tempo" with a count missing warns in a message box, which stands above the pop-up, and keeps
// the pop-up open; else it reports isDone() with the expression in sResultado.
class FiltroPeriodoPop : public FiltroPopup
{
    Q_OBJECT

public:
    explicit FiltroPeriodoPop(QWidget *parent = nullptr);

    // Set before each opening; replaced by an accepted OK.
    QString sResultado;

    // Empties the inputs and fills them again from sResultado, in the mode it reads back as.
    void pblMostraComponente();
    void espPreparaCampos() { }
    // Closes the date chooser of either date if one is open.
    void espFinalizaJanela();

    // "data", "periodo", "tempo", or "" with no mode chosen.
    QString modo() const;
    void setModo(const QString &modo);

    QLabel *lblTitulo() const { return m_lblTitulo; }
    skins::SkinnableRadioButton *rbData() const { return m_rbData; }
    skins::SkinnableRadioButton *rbPeriodo() const { return m_rbPeriodo; }
    skins::SkinnableRadioButton *rbTempoCorrido() const { return m_rbTempoCorrido; }
    PeriodoInput *edtPeriodo() const { return m_edtPeriodo; }
    QLabel *lblInfoPeriodo() const { return m_lblInfoPeriodo; }

private:
    void aplicarModo();
    void ok();

    QLabel *m_lblTitulo;
    skins::SkinnableRadioButton *m_rbData;
    skins::SkinnableRadioButton *m_rbPeriodo;
    skins::SkinnableRadioButton *m_rbTempoCorrido;
    PeriodoInput *m_edtPeriodo;
    QLabel *m_lblInfoPeriodo;
};

// The search control of a date field: a button that opens a modal pop-up in which the user picks a date, a period
// or a span of elapsed days, and which turns them into a period expression (comum::ExpressaoPeriodo). The button is
// red while the filter holds a date or a count. The one pop-up lives as long as the filter and is prepared again
// from the stored value at each opening.
//
// After each accepted OK: isDone(), then okJanela({oCampo, sResultado}). Cancel changes and reports nothing.
class FiltroPeriodo : public FiltroBotao
{
    Q_OBJECT

public:
    explicit FiltroPeriodo(QWidget *parent = nullptr);
    ~FiltroPeriodo() override;

    // No condition: "" or a period with neither date.
    bool emBranco() const;
    // "" while blank, else sResultado.
    QString resultado() const;

    void pblLimpaSelecao() override;
    void pblPintarFundo() override;
    void locLimpaCampos();

    FiltroPeriodoPop *popup() const { return m_popup; }

    // A tap on the button.
    void abrir() override;

private:
    void ok();
    void criarPopup();

    QPointer<FiltroPeriodoPop> m_popup;
};

} // namespace controls
