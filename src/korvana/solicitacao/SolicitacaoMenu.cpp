#include "korvana/solicitacao/SolicitacaoMenu.h"

#include "korvana/helpdesk/TipoTicket.h"

namespace korvana::solicitacao {

SolicitacaoMenu::SolicitacaoMenu(QWidget *parent)
    : MenuTickets(helpdesk::TipoTicket::solicitacao(), QStringLiteral("Solicitações"),
                  QStringLiteral("Solicitações pendentes"), parent)
{ }

} // namespace korvana::solicitacao
