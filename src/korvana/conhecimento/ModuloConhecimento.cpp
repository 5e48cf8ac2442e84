/*
 * Describes the knowledge module to the rest of the program: its screens, its tile and its alert
 * shortcut, gathered in one Modulo record. The record carries a pointer to registerViews(), so
 * whoever holds it can register the screens too. It names screens only by string, and those
 * strings must match the ones registered here.
 */
#include "korvana/conhecimento/ModuloConhecimento.h"

#include "korvana/Modulo.h"
#include "korvana/RespostaAlertas.h"
#include "korvana/conhecimento/GestaoCAlertas.h"
#include "korvana/conhecimento/GestaoCArvoresView.h"
#include "korvana/conhecimento/GestaoCInformacaoView.h"
#include "korvana/conhecimento/GestaoCListaPendencias.h"
#include "korvana/conhecimento/GestaoCPerguntasRespostas.h"
#include "platform/shell/ViewRegistry.h"

namespace korvana::conhecimento {

using platform::Value;

// Each string is the key by which a screen is opened: GestaoCArvoresView, for one, opens the
// branches as "GestaoCRamosView". A key changed here has to change at such places too.
void registerViews(platform::ViewRegistry &registry)
{
    registry.registerView<GestaoCArvoresView>(QStringLiteral("GestaoCArvoresView"));
    registry.registerView<GestaoCRamosView>(QStringLiteral("GestaoCRamosView"));
    registry.registerView<GestaoCAlertas>(QStringLiteral("GestaoCAlertas"));
    registry.registerView<GestaoCInformacaoView>(QStringLiteral("GestaoCInformacaoView"));
    registry.registerView<GestaoCInformacaoHTML>(QStringLiteral("GestaoCInformacaoHTML"));
    registry.registerView<GestaoCPerguntasRespostas>(QStringLiteral("GestaoCPerguntasRespostas"));
    registry.registerView<GestaoCListaPendencias>(QStringLiteral("GestaoCListaPendencias"));
}

const Modulo &modulo()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The designated initialisers must follow the order in which Modulo declares its
    // members.
    static const Modulo m{
        .nome = QStringLiteral("conhecimento"),
        .registerViews = &registerViews,
        .recursos = {QStringLiteral("i"), QStringLiteral("m"), QStringLiteral("p"), QStringLiteral("l")},
        .telasVistas = {QStringLiteral("GestaoCArvoresView"), QStringLiteral("GestaoCAlertas")},
        .pisca = Pisca{QStringLiteral("conhecimentoTimer")},
        .tiles = {{
            .legenda = QStringLiteral("Conhecimento"),
            .look = QStringLiteral("TDrsButtonConhecimento"),
            .lookAlerta = QStringLiteral("TDrsConhecimentoAlerta"),
            .nomes = {"btnConhecimentopp", "btnConhecimentopt", "btnConhecimentolp", "btnConhecimentolt"},
            .paisagem = true,
            .alvo = QStringLiteral("GestaoCArvoresView"),
            .atalho = AtalhoAlertas{
                QStringLiteral("getAlertasConhecimento"),
                QStringLiteral("GestaoCAlertas"),
                [](const Value &codusuario, bool) {
                    // The shortcut's second argument has no effect on this request. `naolida` is
                    // true here, while the alert screen's own requests send false to get the read
                    // alerts too.
                    return Value::record({{QStringLiteral("codusuario"), codusuario},
                                          {QStringLiteral("ordemretorno"), QStringLiteral("")},
                                          {QStringLiteral("naolida"), true}});
                },
                &RespostaAlertas::alertasVazios,
            },
        }},
    };
    return m;
}

} // namespace korvana::conhecimento
