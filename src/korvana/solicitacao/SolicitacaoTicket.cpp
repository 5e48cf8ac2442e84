#include "korvana/solicitacao/SolicitacaoTicket.h"

#include "korvana/helpdesk/TipoTicket.h"
#include "korvana/solicitacao/Solicitacoes_interacoes.h"

namespace korvana::solicitacao {

SolicitacaoTicket::SolicitacaoTicket(QWidget *parent)
    : TicketView(helpdesk::TipoTicket::solicitacao(), new Solicitacoes_interacoes, parent)
{ }

} // namespace korvana::solicitacao
