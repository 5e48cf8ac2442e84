#include "korvana/tarefas/TarefasAlertas.h"

#include "comum/MessageDlg.h"
#include "comum/language.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/tarefas/AcessoTarefas.h"
#include "korvana/tarefas/TarefasAlertasDetalhes.h"
#include "korvana/tarefas/TelaTarefas.h"
#include "platform/shell/RecordList.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace korvana::tarefas {

using platform::Value;

TarefasAlertas::TarefasAlertas(QWidget *parent)
    : View(parent)
    , vExterno(new QWidget(this))
    , bi(tela::indicador(this))
    , lblVazio(tela::aviso(QStringLiteral("Nenhum alerta de tarefa."), vExterno))
    , listTarefas(tela::lista("listTarefas", new TarefasAlertasDetalhes, vExterno))
{
    setTitle(QStringLiteral("Alertas de Tarefas"));
    tela::fundoBranco(this);
    vExterno->setObjectName(QStringLiteral("vExterno"));
    lblVazio->setObjectName(QStringLiteral("lblVazio"));

    auto *interno = new QVBoxLayout(vExterno);
    interno->setContentsMargins(0, 0, 0, 0);
    interno->addWidget(lblVazio);
    interno->addWidget(listTarefas, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bi);
    layout->addWidget(vExterno, 1);

    connect(listTarefas, &platform::RecordList::itemClicked, this,
            [this](const Value &alerta) { listTarefas_clickHandler(alerta); });
}

void TarefasAlertas::creationComplete()
{
    bi->hide();
    const Value alertas = data();
    const KorvanaMobile *app = KorvanaMobile::instance();
    listTarefas->setList(alertas.isList() ? alertas : (app ? app->aArrayVazio : Value::list()));
    lblVazio->setVisible(listTarefas->count() == 0);
}

void TarefasAlertas::listTarefas_clickHandler(const Value &alerta)
{
    if (!alerta.isRecord())
        return;
    // The mark goes out whatever follows, and the row keeps its state: the list shows the alerts it came with.
    AcessoTarefas::marcaAlertaLido(this, alerta);
    // A company without the task module opens nothing.
    if (!AcessoTarefas::moduloDaEmpresa())
        return;
    if (AcessoTarefas::tipoAcesso() == 0) {
        comum::MessageDlg::atencao(comum::language::lg(1404));
        return;
    }
    tela::abreTarefa(this, bi, vExterno, alerta[u"codigorelativo"]);
}

} // namespace korvana::tarefas
