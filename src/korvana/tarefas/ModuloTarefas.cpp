#include "korvana/tarefas/ModuloTarefas.h"

#include "korvana/Modulo.h"
#include "korvana/StandInView.h"

namespace korvana::tarefas {

using platform::Value;

void registerViews(platform::ViewRegistry &registry)
{
    StandInView::registerAll(
        registry, {QStringLiteral("TarefasMenu"), QStringLiteral("TarefasAlertas"), QStringLiteral("TarefaView")});
}

const Modulo &modulo()
{
    static const Modulo m{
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
                // The list opens whatever the reply.
                [](const Value &) { return false; },
            },
        }},
    };
    return m;
}

} // namespace korvana::tarefas
