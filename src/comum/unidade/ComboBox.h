#pragma once

#include "controls/ControleFiltro.h"
#include "platform/wire/Value.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace controls {
class Button;
class ComboBox;
class FiltroCheckList;
}

namespace comum::unidade {

// The business-unit picker: one unit from a combo box (combo mode) or, in a search, any number of units from a
// check-list filter (check-list mode). Its list comes from the profile's units or, once per session, from one of the
// server's unit lists, which the profile caches (with a load mark, see Lista). It shows itself only when there is a
// real choice: the company works with units, the list has more than one entry and `visivel` is set.
//
// The owner sets the plain members below, then calls pblMostraComponente(); every call builds the list again: in
// combo mode the preset, default or first unit is selected again, in check-list mode the chosen units are dropped
// (but for a choice restored while a server list was on its way, which the list's arrival keeps).
class ComboBox : public QWidget, public controls::ControleFiltro
{
    Q_OBJECT

public:
    explicit ComboBox(QWidget *parent = nullptr);
    ~ComboBox() override;

    // --- Settings ---
    bool usarFiltroCheckList = false; // several units, as a filter, instead of one
    bool administracao = false; // the units the user administers (unidades.getUnidadesAdmin)
    bool mostrarTodasUnidades = false; // every active unit of the company (unidades.getUnidadesAtivas)
    // Sent with the unit requests; "CI" in any letter case lists the internal communicator's units.
    QString modulo;
    bool usarCodUnidadeZero = false; // unit 0 (no unit) comes first
    bool usarStateCarregando = true; // the state "carregando" while a list is fetched
    bool usarCacheMetodo = false; // while a list is fetched, no second request for it
    bool visivel = true;
    bool showLabel = true;
    bool dispatchChangeOnSetCodUnidade = false; // combo mode: change() after every fill
    qint64 intCodUnidadeFiltrada = -1; // not -1: of the profile's units only this one
    bool trocarUnidadeVisible = false;
    bool trocarUnidadeEnabled = true;
    QString trocarUnidadeToolTip;
    bool mostrarArrowButton = true;

    // Loads the list and shows the picker.
    void pblMostraComponente();
    // Empties the picker's list, the combo's list and the check list's choice.
    void pblLimpaCampos();

    // Combo mode: the selected unit's code, -1 without one; check-list mode: -1.
    qint64 codunidade() const;
    // The unit to select at the next fill; -1 for none.
    void setCodunidade(qint64 codigo) { m_preset = codigo; }
    // The selected unit's description in combo mode, else "".
    QString descricao() const;
    // The selected unit's code, else the profile's default unit.
    qint64 codunidadeordefault() const;
    // Check-list mode: the expansion of the check list's value over the units listed, "" when that names no unit
    // or every unit is wanted with nothing chosen ("O", "O;-1", "D"); combo mode: "".
    QString sResultado() const override;
    // The check list's labels form ("" when nothing was chosen).
    QString sLabelResultados() const override;
    // Check-list mode: the filter value with blanks trimmed, null when it is ""; combo mode: codunidade() as text.
    platform::Value codunidadeSelecionada() const;

    // The component state: "" or "carregando".
    QString currentState() const { return m_currentState; }
    // The picker's own list (the unit-0 entry included when it adds one).
    platform::Value lista() const { return m_lista; }

    QLabel *lblUnidade() const { return m_label; }
    controls::ComboBox *cbxUnidade() const { return m_combo; }
    controls::Button *btnTrocarUnidade() const { return m_trocar; }
    controls::FiltroCheckList *clUnidade() const { return m_checkList; }

signals:
    // The user chose another unit or confirmed the check list; a fill in combo mode with
    // dispatchChangeOnSetCodUnidade.
    void change();
    // A tap on the change-unit button.
    void trocarUnidade();

private:
    struct Fonte
    {
        QString metodo; // "" for the profile's units
        QString cache; // the profile's member that caches the server list
    };
    Fonte fonte() const;
    void busca(const Fonte &fonte);
    // The reply's list, fetched by this picker: shown, and the loading state left.
    void recebe(const platform::Value &lista);
    // Builds the shown list from a source list and selects or clears as the mode wants.
    // With `manterEscolha`, a choice of units that the check list holds is applied again after the fill.
    void mostraLista(const platform::Value &origem, bool manterEscolha = false);
    void setCurrentState(const QString &state);

    QLabel *m_label;
    controls::ComboBox *m_combo;
    controls::Button *m_trocar;
    controls::FiltroCheckList *m_checkList;
    platform::Value m_lista = platform::Value::list();
    qint64 m_preset = -1;
    bool m_buscando = false;
    QString m_metodoBuscando;
    QString m_currentState;
};

} // namespace comum::unidade
