#include "korvana/tarefas/ModuloTarefas.h"

#include "korvana/Modulo.h"
#include "korvana/RespostaAlertas.h"
#include "korvana/tarefas/Modulo.h"
#include "korvana/tarefas/TarefaView.h"
#include "korvana/tarefas/TarefasAlertas.h"
#include "korvana/tarefas/TarefasFiltrosGravados.h"
#include "korvana/tarefas/TarefasMenu.h"
#include "korvana/tarefas/TarefasProjeto.h"
#include "korvana/tarefas/TarefasProjetoForm.h"
#include "platform/shell/ViewRegistry.h"

namespace korvana::tarefas {

using platform::Value;

void registerViews(platform::ViewRegistry &registry)
{
    registry.registerView<TarefasMenu>(QStringLiteral("TarefasMenu"));
    registry.registerView<Modulo>(Modulo::NomeTela);
    registry.registerView<TarefasFiltrosGravados>(QStringLiteral("TarefasFiltrosGravados"));
    registry.registerView<TarefaView>(QStringLiteral("TarefaView"));
    registry.registerView<TarefasAlertas>(QStringLiteral("TarefasAlertas"));
    registry.registerView<TarefasProjeto>(QStringLiteral("TarefasProjeto"));
    registry.registerView<TarefasProjetoForm>(QStringLiteral("TarefasProjetoForm"));
}

const korvana::Modulo &modulo()
{
    static const korvana::Modulo m{
        .nome = QStringLiteral("tarefas"),
        .registerViews = &registerViews,
        .recursos = {QStringLiteral("t")},
        .telasVistas = {QStringLiteral("TarefasMenu"), QStringLiteral("TarefasAlertas")},
        .pisca = Pisca{QStringLiteral("alertaTimer")},
        .tiles = {{
            .legenda = QStringLiteral("Tarefas"),
            .look = QStringLiteral("TDrsButtonTarefas"),
            .lookAlerta = QStringLiteral("TDrsTarefasAlerta"),
            .nomes = {"btnTarefaspp", "btnTarefaspt", "btnTarefaslp", "btnTarefaslt"},
            .paisagem = true,
            .alvo = QStringLiteral("TarefasMenu"),
            .atalho = AtalhoAlertas{
                QStringLiteral("getAlertasTarefa"),
                QStringLiteral("TarefasAlertas"),
                [](const Value &, bool) {
                    return Value::record({{QStringLiteral("ordemretorno"), QStringLiteral("datacodigoasc")},
                                          {QStringLiteral("naolida"), true}});
                },
                &RespostaAlertas::nunca,
            },
        }},
    };
    return m;
}

} // namespace korvana::tarefas
