#pragma once

#include "controls/CamposDependentes.h"
#include "controls/ControleFiltro.h"
#include "platform/wire/Value.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace controls {
class ComboBox;
class FiltroCheckList;
}

namespace comum::colaboradores {

// The department picker: one of the company's department groups (the profile's `grupos`, {codgrupo, nomegrupo})
// from a combo box, optionally after an all-departments entry of code 999999 or 0. Nothing is listed until the owner
// calls pblMostraComponente() (or pblTrocouUnidade()); each build replaces the list and chooses the selection again:
// the preset entry, else the first.
//
// In search mode (usarFiltroCheckList) the combo box gives way to a check-list filter of the same list (clGrupo),
// whose value is the picker's filter value, as the co-worker filter button holds it: a filter expression of
// department codes, not expanded, with the names beside it. Each build clears it.
class ComboBoxGrupo : public QWidget, public controls::ControleFiltro, public controls::CamposDependentes
{
    Q_OBJECT

public:
    explicit ComboBoxGrupo(QWidget *parent = nullptr);
    ~ComboBoxGrupo() override;

    // --- Settings ---
    bool showLabel = true;
    QString grupoLabel; // the caption; the catalogue's "Departamento:" unless set
    bool usarCodGrupo999999 = false; // an all-departments entry of code 999999 first
    bool usarCodGrupoZero = false; // an all-departments entry of code 0 first (before the 999999 one)
    bool usarFiltroCheckList = false; // search mode: no single department is offered
    bool dispatchChangeOnSetCodGrupo = false; // every build ends with change()

    void pblMostraComponente();
    // The business unit changed: the list is built again.
    void pblTrocouUnidade() { pblMostraComponente(); }
    void pblLimpaCampos() { }

    // The selected entry's code, -1 without one.
    qint64 codgrupo() const;
    // The code to select at the next build (-1: none); the present selection stays.
    void setCodgrupo(qint64 codigo) { m_preset = codigo; }
    // The selected entry's name, "" without one.
    QString nome() const;
    // Search mode: clGrupo's expression and its names; otherwise the shown name (what a form's checks read of a
    // department field), both.
    QString sResultado() const override;
    QString sLabelResultados() const override;
    // Without check-list mode codgrupo() as text ("-1" when nothing is selected); in check-list mode null.
    platform::Value codgrupoSelecionado() const;

    controls::ComboBox *cbxGrupo() const { return m_combo; }
    QLabel *lblGrupo() const { return m_label; }
    controls::FiltroCheckList *clGrupo() const { return m_checkList; }

signals:
    // The user changed the selection; the end of a build with dispatchChangeOnSetCodGrupo.
    void change();

private:
    QLabel *m_label;
    controls::ComboBox *m_combo;
    controls::FiltroCheckList *m_checkList;
    qint64 m_preset = -1;
};

} // namespace comum::colaboradores
