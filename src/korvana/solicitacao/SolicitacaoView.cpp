#include "korvana/solicitacao/SolicitacaoView.h"

#include "korvana/helpdesk/TipoTicket.h"
#include "korvana/solicitacao/SolicitacaoDetalhes.h"

namespace korvana::solicitacao {

SolicitacaoView::SolicitacaoView(QWidget *parent)
    : ListaTickets(helpdesk::TipoTicket::solicitacao(), new SolicitacaoDetalhes, QStringLiteral("listSolicitacao"),
                   parent)
{ }

bool SolicitacaoView::pblPodeAcessarTicket(const platform::Value &solicitacao)
{
    return helpdesk::TipoTicket::solicitacao().pblPodeAcessarTicket(solicitacao);
}

} // namespace korvana::solicitacao
