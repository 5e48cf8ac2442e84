#include "korvana/helpdesk/ModuloHelpDesk.h"

#include "korvana/Modulo.h"
#include "korvana/helpdesk/Historico.h"
#include "korvana/RespostaAlertas.h"
#include "korvana/helpdesk/HelpDeskAlertas.h"
#include "korvana/helpdesk/HelpDeskFiltrosGravados.h"
#include "korvana/helpdesk/HelpDeskMenu.h"
#include "korvana/helpdesk/HelpDeskMsgPrivada.h"
#include "korvana/helpdesk/HelpDeskTicket.h"
#include "korvana/helpdesk/HelpDeskView.h"
#include "platform/shell/ViewRegistry.h"

namespace korvana::helpdesk {

using platform::Value;

void registerViews(platform::ViewRegistry &registry)
{
    registry.registerView<Historico>(Historico::NomeTela);
    registry.registerView<HelpDeskView>(QStringLiteral("HelpDeskView"));
    registry.registerView<HelpDeskAlertas>(QStringLiteral("HelpDeskAlertas"));
    registry.registerView<HelpDeskMenu>(QStringLiteral("HelpDeskMenu"));
    registry.registerView<HelpDeskFiltrosGravados>(QStringLiteral("HelpDeskFiltrosGravados"));
    registry.registerView<HelpDeskTicket>(QStringLiteral("HelpDeskTicket"));
    registry.registerView<HelpDeskMsgPrivada>(QStringLiteral("HelpDeskMsgPrivada"));
}

const Modulo &modulo()
{
    static const Modulo m{
        .nome = QStringLiteral("helpdesk"),
        .registerViews = &registerViews,
        .recursos = {QStringLiteral("h")},
        .telasVistas = {QStringLiteral("HelpDeskMenu"), QStringLiteral("HelpDeskAlertas")},
        .pisca = Pisca{QStringLiteral("ticketTimer")},
        .tiles = {{
            .legenda = QStringLiteral("Help Desk"),
            .look = QStringLiteral("TDrsButtonHelpDesk"),
            .lookAlerta = QStringLiteral("TDrsHelpDeskAlerta"),
            .nomes = {"btnHelpDeskpp", "btnHelpDeskpt", "btnHelpDesklp", "btnHelpDesklt"},
            .paisagem = true,
            .alvo = QStringLiteral("HelpDeskMenu"),
            .atalho = AtalhoAlertas{
                QStringLiteral("getAlertasTicket"),
                QStringLiteral("HelpDeskAlertas"),
                [](const Value &codusuario, bool retrato) {
                    Value pedido = Value::record(
                        {{QStringLiteral("codusuario"), codusuario}, {QStringLiteral("naolida"), true}});
                    // The landscape tile asks without any order.
                    if (retrato)
                        pedido.set(QStringLiteral("ordemretorno"), QStringLiteral(""));
                    return pedido;
                },
                &RespostaAlertas::alertasVazios,
            },
        }},
    };
    return m;
}

} // namespace korvana::helpdesk
