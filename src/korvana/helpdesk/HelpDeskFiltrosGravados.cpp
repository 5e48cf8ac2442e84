#include "korvana/helpdesk/HelpDeskFiltrosGravados.h"

#include "korvana/helpdesk/TipoTicket.h"

namespace korvana::helpdesk {

HelpDeskFiltrosGravados::HelpDeskFiltrosGravados(QWidget *parent)
    : FiltrosGravados(TipoTicket::helpDesk(), parent)
{ }

} // namespace korvana::helpdesk
