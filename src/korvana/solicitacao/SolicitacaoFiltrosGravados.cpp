#include "korvana/solicitacao/SolicitacaoFiltrosGravados.h"

#include "korvana/helpdesk/TipoTicket.h"

namespace korvana::solicitacao {

SolicitacaoFiltrosGravados::SolicitacaoFiltrosGravados(QWidget *parent)
    : FiltrosGravados(helpdesk::TipoTicket::solicitacao(), parent)
{ }

} // namespace korvana::solicitacao
