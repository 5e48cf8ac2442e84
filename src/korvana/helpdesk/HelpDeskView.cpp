#include "korvana/helpdesk/HelpDeskView.h"

#include "korvana/helpdesk/HDDetalhes.h"
#include "korvana/helpdesk/TipoTicket.h"

namespace korvana::helpdesk {

HelpDeskView::HelpDeskView(QWidget *parent)
    : ListaTickets(TipoTicket::helpDesk(), new HDDetalhes, QStringLiteral("listTickets"), parent)
{ }

bool HelpDeskView::pblPodeAcessarTicket(const platform::Value &ticket)
{
    return TipoTicket::helpDesk().pblPodeAcessarTicket(ticket);
}

} // namespace korvana::helpdesk
