#include "korvana/solicitacao/SolicitacaoDetalhes.h"

#include "korvana/helpdesk/TipoTicket.h"

namespace korvana::solicitacao {

SolicitacaoDetalhes::SolicitacaoDetalhes(QObject *parent)
    : TicketDetalhes(helpdesk::TipoTicket::solicitacao(), parent)
{ }

} // namespace korvana::solicitacao
