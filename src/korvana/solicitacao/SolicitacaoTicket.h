#pragma once

#include "korvana/helpdesk/TicketView.h"

namespace korvana::solicitacao {

// An internal request with its interactions.
class SolicitacaoTicket : public helpdesk::TicketView
{
    Q_OBJECT

public:
    explicit SolicitacaoTicket(QWidget *parent = nullptr);
};

} // namespace korvana::solicitacao
