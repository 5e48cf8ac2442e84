#pragma once

#include "comum/unidade/PickerHD.h"
#include "platform/wire/Value.h"

#include <QPointer>
#include <QString>

class QLabel;
class QProgressBar;
class QVBoxLayout;

namespace comum::unidade {
class ComboBoxUnidade;
}

namespace controls {
class ComboBox;
class FiltroCheckList;
}

namespace korvana::helpdesk {

// What sets one help-desk list apart from the others of its family.
struct ListaHD
{
    QString codigo; // the code field and code property: "codclass"
    QString nome; // the shown field: "classificacao"
    QString pasta; // the server folder: "hd_classificacao"
    QString metodoUnidade; // the list of one unit, also the name of its load mark
    QString metodoUnidades; // the lists of several units
    QString membro; // each several-units element's list member
    QString cache; // where the profile's inf_hd keeps each unit's list, keyed by unit code
    QString ordem; // the sort key of a merged list
    QString desativado; // the deactivated flag; "" when the list has none
    bool expande = false; // sResultado expanded to every value
    bool ocupado = true; // a busy indicator while the list loads
};

// A picker of one help-desk list (classification, status, department, category): the entries the user may access
// in the business unit or units of the link's unit picker, as one choice in a combo box or, with
// usarFiltroCheckList, as a filter in a check list. Each unit's list is fetched once a session and kept in the
// profile (inf_hd), with a load mark; with several units chosen, their lists are merged by code (the first unit
// named gives the entry) and sorted by name without accents, ignoring case.
//
// The host sets cbxHD and the settings, then calls pblTrocouUnidade(). The picker starts in the state "carregando",
// enters it when a request leaves and leaves it once the reply is shown (or the list is shown without a request).
class ComboBoxHD : public comum::unidade::PickerHD
{
    Q_OBJECT

public:
    ComboBoxHD(const ListaHD &lista, const QString &legenda, QWidget *parent);
    ~ComboBoxHD() override;

    QPointer<comum::unidade::ComboBoxUnidade> cbxHD;
    bool showLabel = true;
    // Also offer deactivated entries (where the list has them).
    bool mostrarInativos = false;

    void pblTrocouUnidade() override;
    void pblMostraComponente() override;
    // Check-list mode: drops the filter choice; single mode: nothing.
    void pblLimpaCampos();

    qint64 codigo() const override;
    platform::Value itemSelecionado() const override;
    // The code to select at the next showing; -1 for none.
    void setCodigo(qint64 codigo) { m_preset = codigo; }
    qint64 preset() const { return m_preset; }

    QString sResultado() const override;
    QString sLabelResultados() const override;
    QString pblGetResultadoTodos() const override;

    QString currentState() const { return m_currentState; }
    const ListaHD &listaHD() const { return m_tipo; }

    QLabel *lblCaption() const { return m_label; }
    controls::ComboBox *combo() const { return m_combo; }
    controls::FiltroCheckList *checkList() const { return m_checkList; }
    QProgressBar *bi() const { return m_bi; }

protected:
    // Whether a cached entry is offered; the list's own rule.
    virtual bool passa(const platform::Value &entrada) const = 0;
    // Fills what the list adds to each entry before it is filtered.
    virtual void prepara(platform::Value &entrada) const { Q_UNUSED(entrada) }
    // Dispatch change() after a preset was applied (department, category).
    virtual bool mudaNoPreset() const { return false; }

    // The entry's deactivated flag is set and deactivated entries are not wanted.
    bool desativada(const platform::Value &entrada) const;
    bool ehPreset(const platform::Value &entrada) const;
    PickerHD *departamentoLigado() const;
    PickerHD *categoriaLigada() const;

private:
    void setCurrentState(const QString &state);
    void buscaUnidade(qint64 codunidade);
    void buscaUnidades(const QList<qint64> &codigos);
    // Shows a list that a request brought and tells the link so.
    void mostraBuscada();
    // The unit's cached list; empty when not fetched or fetched empty.
    platform::Value listaDaUnidade(qint64 codunidade) const;

    ListaHD m_tipo;
    QVBoxLayout *m_boxGlass;
    QLabel *m_label;
    QProgressBar *m_bi;
    controls::ComboBox *m_combo;
    controls::FiltroCheckList *m_checkList;
    qint64 m_preset = -1;
    // The last showing dispatched change() for its preset.
    bool m_mudouAoMostrar = false;
    QString m_currentState;
};

// The unit codes of a unit check list's expression: the text after the operator and its ";", split at ";".
QList<qint64> codigosDaExpressao(const QString &expressao);

} // namespace korvana::helpdesk
