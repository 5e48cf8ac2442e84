#include "korvana/solicitacao/ModuloSolicitacao.h"

#include "korvana/Modulo.h"
#include "korvana/solicitacao/Historico.h"
#include "korvana/RespostaAlertas.h"
#include "korvana/solicitacao/SolicitacaoFiltrosGravados.h"
#include "korvana/solicitacao/SolicitacaoMenu.h"
#include "korvana/solicitacao/SolicitacaoTicket.h"
#include "korvana/solicitacao/SolicitacaoView.h"
#include "korvana/solicitacao/SolicitacoesAlertas.h"
#include "platform/shell/ViewRegistry.h"

namespace korvana::solicitacao {

using platform::Value;

void registerViews(platform::ViewRegistry &registry)
{
    registry.registerView<Historico>(Historico::NomeTela);
    registry.registerView<SolicitacaoView>(QStringLiteral("SolicitacaoView"));
    registry.registerView<SolicitacaoMenu>(QStringLiteral("SolicitacaoMenu"));
    registry.registerView<SolicitacaoFiltrosGravados>(QStringLiteral("SolicitacaoFiltrosGravados"));
    registry.registerView<SolicitacaoTicket>(QStringLiteral("SolicitacaoTicket"));
    registry.registerView<SolicitacoesAlertas>(QStringLiteral("SolicitacoesAlertas"));
}

const Modulo &modulo()
{
    static const Modulo m{
        .nome = QStringLiteral("solicitacao"),
        .registerViews = &registerViews,
        .recursos = {QStringLiteral("s")},
        .telasVistas = {QStringLiteral("SolicitacaoMenu"), QStringLiteral("SolicitacoesAlertas")},
        .pisca = Pisca{QStringLiteral("ticketInternoTimer")},
        .tiles = {{
            .legenda = QStringLiteral("Solicitações"),
            .look = QStringLiteral("TDrsButtonSolicitacoes"),
            .lookAlerta = QStringLiteral("TDrsSolicitacaoAlerta"),
            .nomes = {"btnSolicitaopp", "btnSolicitaopt", "btnSolicitacaolp", "btnSolicitacaolt"},
            .paisagem = true,
            .alvo = QStringLiteral("SolicitacaoMenu"),
            .atalho = AtalhoAlertas{
                QStringLiteral("getAlertasSolicitacao"),
                QStringLiteral("SolicitacoesAlertas"),
                [](const Value &codusuario, bool) {
                    return Value::record({{QStringLiteral("codusuario"), codusuario},
                                          {QStringLiteral("naolida"), true},
                                          {QStringLiteral("ordemretorno"), QStringLiteral("")}});
                },
                &RespostaAlertas::respostaVazia,
            },
        }},
    };
    return m;
}

} // namespace korvana::solicitacao
