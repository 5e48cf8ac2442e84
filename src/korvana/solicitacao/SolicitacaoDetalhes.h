#pragma once

#include "korvana/helpdesk/TicketDetalhes.h"

namespace korvana::solicitacao {

// A row of the request list.
class SolicitacaoDetalhes : public helpdesk::TicketDetalhes
{
    Q_OBJECT

public:
    explicit SolicitacaoDetalhes(QObject *parent = nullptr);
};

} // namespace korvana::solicitacao
