#include "korvana/helpdesk/HDDetalhes.h"

#include "korvana/helpdesk/TipoTicket.h"

namespace korvana::helpdesk {

HDDetalhes::HDDetalhes(QObject *parent)
    : TicketDetalhes(TipoTicket::helpDesk(), parent)
{ }

} // namespace korvana::helpdesk
