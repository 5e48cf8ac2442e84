#include "korvana/helpdesk/HelpDeskMenu.h"

#include "korvana/helpdesk/TipoTicket.h"

namespace korvana::helpdesk {

HelpDeskMenu::HelpDeskMenu(QWidget *parent)
    : MenuTickets(TipoTicket::helpDesk(), QStringLiteral("Help Desk"), QStringLiteral("Tickets pendentes"), parent)
{ }

} // namespace korvana::helpdesk
