#pragma once

#include "comum/unidade/PickerHD.h"
#include "platform/wire/Value.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace comum::colaboradores {
class ComboBoxGrupo;
class Seleciona;
}

namespace comum::unidade {

class ComboBox;

// The link between a business-unit picker and the pickers whose lists depend on the unit. It takes no room and
// shows nothing: the host creates the pickers, creates the link, assigns its members, adds it to the same
// container, then loads the pickers.
//
// A unit change is passed on to every member that is set, in this order: department, category, classification,
// status, co-worker selector, second co-worker selector, department group. A department change shows the category
// and then the classification list again; a category change shows the classification list again and, with
// setColaboradorOnChangeCategoria, makes the category's default operator the chosen co-worker.
//
// It also keeps the session's marks of the help-desk lists already fetched, one {codunidade, metodo} record per
// unit and list in the profile's inf_hd.unidadescarregadas (created on the first mark), so that each unit's list
// is fetched once a session.
class ComboBoxUnidade : public QWidget
{
    Q_OBJECT

public:
    explicit ComboBoxUnidade(QWidget *parent = nullptr);

    // Assigning one of these three listens to its changes (a control assigned before keeps its handler).
    void setCbxUnidade(ComboBox *picker);
    ComboBox *cbxUnidade() const;
    void setCbxDepartamento(PickerHD *picker);
    PickerHD *cbxDepartamento() const { return m_departamento; }
    void setCbxCategoria(PickerHD *picker);
    PickerHD *cbxCategoria() const { return m_categoria; }

    QPointer<PickerHD> cbxClassificacao;
    QPointer<PickerHD> cbxStatus;
    // Told of a unit change, and set to a chosen category's default operator.
    QPointer<colaboradores::Seleciona> selColaborador;
    // Told of a unit change only.
    QPointer<colaboradores::Seleciona> selColaboradorItem;
    QPointer<colaboradores::ComboBoxGrupo> cbxGrupo;
    bool setColaboradorOnChangeCategoria = true;

    // The session's marks of the help-desk lists (they belong to the signed-in profile, not to a link).
    bool pblUnidadeEstaCarregada(qint64 codunidade, const QString &metodo) const
    {
        return unidadeEstaCarregada(codunidade, metodo);
    }
    void pblCarregouUnidade(qint64 codunidade, const QString &metodo) { carregouUnidade(codunidade, metodo); }
    static bool unidadeEstaCarregada(qint64 codunidade, const QString &metodo);
    // Appends the mark to the profile's inf_hd (made when the profile has none), also when an equal one exists.
    static void carregouUnidade(qint64 codunidade, const QString &metodo);
    // The profile's help-desk settings, made empty when the profile has none; null without a profile.
    static platform::Value infHD(platform::Value perfil);

private:
    void trocouUnidade();
    void trocouDepartamento();
    void trocouCategoria();

    QPointer<ComboBox> m_unidade;
    QPointer<PickerHD> m_departamento;
    QPointer<PickerHD> m_categoria;
};

} // namespace comum::unidade
