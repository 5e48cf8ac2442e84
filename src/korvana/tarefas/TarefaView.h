#pragma once

#include "platform/shell/View.h"

#include <QString>

class QLabel;
class QProgressBar;
class QScrollArea;

namespace controls {
class Button;
class ListSpark;
class TextArea;
} // namespace controls

namespace korvana::tarefas {

// One task with all of its fields, pushed with the bare task code by the task list, the task alerts and the
// notifications list. The view first tests the user's right to the task module itself (whoever pushed it) and
// closes without asking for the task when it is refused. Otherwise it asks for the task, works out from the access
// type whether the user may change it, and offers its sender and its recipient the actions that fit the task's
// state: mark it read, cancelled or executed (the last two after a confirmation). After an update the screen shows
// the task as the server now has it.
class TarefaView : public platform::View
{
    Q_OBJECT

public:
    explicit TarefaView(QWidget *parent = nullptr);

    // The actions: read mark, cancellation, execution.
    static inline const QString LC = QStringLiteral("LC");
    static inline const QString MX = QStringLiteral("MX");
    static inline const QString ME = QStringLiteral("ME");

    // The actions a task offers the signed-in user, {label, data}, in the order read, cancel, execute.
    static platform::Value acoes(const platform::Value &tarefa);
    // The schedule line ("Somente uma Vez, as 09:05"), in the user's language; "" for a task without schedule.
    static QString despertador(const platform::Value &tarefa);
    // Sets `podeEditar` on the record by the user's access type; false when the user may not see the task at all.
    static bool aplicaAcesso(platform::Value &tarefa);

    // The task as the view holds it (absent until it has come).
    platform::Value tarefa() const { return m_tarefa; }
    platform::Value aAcoes() const { return m_acoes; }

    // Fills every label from the task and works out the actions again.
    void pblCarregaDetalhes();

protected:
    void creationComplete() override;

private:
    void lisGetTarefa(const platform::Value &data);
    void locAtualizarTarefa(const platform::Value &pedido);
    void lisAtualizarTarefa(const platform::Value &data);
    void locSLAcao(const platform::Value &acao);
    void abreAcoes();
    void fechaAcoes();
    void abreConfirmacao(QWidget *painel);
    void fechaConfirmacoes();
    void ocupado(bool sim);
    QWidget *confirmacao(const QString &nome, const QString &pergunta, controls::Button *&sim, controls::Button *&nao);

    platform::Value m_tarefa;
    platform::Value m_acoes = platform::Value::list();
    platform::Value m_acao;

    QProgressBar *bi;
    QScrollArea *sExterno;
    QWidget *vExterno;
    QLabel *lblVazio;
    QLabel *edtAssunto;
    QLabel *edtDescricao;
    QLabel *lblFrom;
    QLabel *lblPara;
    QLabel *edtPrioridade;
    QLabel *edtProjeto;
    QLabel *edtCliente;
    QLabel *dtCriada;
    QLabel *dtAgendada;
    QLabel *dtProximoAlerta;
    QLabel *dtLida;
    QLabel *dtDespertador;
    QLabel *lblDataTermino;
    QLabel *dtTermino;
    QLabel *lblAcao;
    controls::TextArea *edtObs;
    controls::Button *btnAcoes;
    QWidget *group;
    QWidget *vgroup;
    controls::ListSpark *sList;
    controls::Button *btnFecharAcoes;
    QWidget *vgroupCancelada;
    controls::Button *btnCancelaSim;
    controls::Button *btnCancelaNao;
    QWidget *vgroupExecutada;
    controls::Button *btnExecutaSim;
    controls::Button *btnExecutaNao;
};

} // namespace korvana::tarefas
