#pragma once

#include "comum/SharedObject.h"
#include "platform/shell/View.h"

#include <QString>

class QLabel;
class QProgressBar;
class QTimer;

namespace controls {
class ComboBox;
}
namespace platform {
class RecordList;
}

namespace korvana::tarefas {

// The task list, registered as "tarefas.Modulo". Its data object says which list it is:
//  - the user's pending or delegated tasks (the task menu: {tipo "pendentes"/"delegadas", iTipoFiltro 1/2});
//  - the tasks of a saved filter ({tipo "filtradas", codfiltro});
//  - the tasks of one customer ({fromHistorico true, oItem: {tipoBusca 1 customer user / 5 customer company,
//    parametros {codempresa}}}).
// Each list asks the server with its own request, in the order chosen in the order box (which the login store
// remembers under "ordernartf"), shows the whole reply as its rows, and asks again on every change of order and at
// every tick of the refresh timer that the profile may set. A tapped row opens its task after the access test.
class Modulo : public platform::View
{
    Q_OBJECT

public:
    // The name the navigator knows the list by.
    static inline const QString NomeTela = QStringLiteral("tarefas.Modulo");
    // The two list types of the task menu, sent as `tipo`.
    static constexpr int PENDENTES = 1;
    static constexpr int DELEGADAS = 2;
    // Entries of the order box.
    static constexpr int OrdemCriacao = 0;
    static constexpr int OrdemLeitura = 1;
    static constexpr int OrdemAgendamento = 2;

    explicit Modulo(QWidget *parent = nullptr);
    ~Modulo() override;

    // The entries of the order box, {label, data: the field ordered by}, the same in every language.
    static platform::Value entradasOrdem();
    // The entry the box starts on: a history list always starts on the creation date; another list on the stored
    // entry, on the schedule date when nothing is stored, and on the first entry when what is stored is no entry.
    static int indiceInicial(const platform::Value &armazenado, bool historico);

    int iTipoFiltro = PENDENTES;
    bool fromHistorico = false;
    platform::Value oItem;
    QString ordemCampo;
    bool ordemDesc = false;
    QString subtitle;

    void pblMostraComponente();
    // Sets the order of the list's kind and loads.
    void pblIniciarFiltro();
    // (Re)starts the refresh timer, when the list has one.
    void pblTimerAtualizacaoTela();

protected:
    void creationComplete() override;

private:
    void locCarregaTarefas();
    void locGetDadosGrid(const QString &folder, const QString &metodo, platform::Value pedido);
    void lisGetDados(const platform::Value &data, int sequencia);
    void cbxOrdernar_changeHandler();
    void listTarefas_clickHandler(const platform::Value &linha);
    void timerAtualizacaoTela_tick();
    bool ehFiltro() const;

    comum::SharedObject mySharedObject;
    QWidget *vExterno;
    controls::ComboBox *cbxOrdernar;
    QProgressBar *bi;
    QLabel *hLabel;
    platform::RecordList *listTarefas;
    QTimer *timerAtualizacaoTela = nullptr;
    // Only the reply of the last request fills the list; while it is awaited the list is busy.
    int m_sequencia = 0;
    bool m_ocupado = false;
};

} // namespace korvana::tarefas
