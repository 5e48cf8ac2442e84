#pragma once

#include "korvana/helpdesk/TicketDetalhes.h"

namespace korvana::helpdesk {

// A row of the ticket list.
class HDDetalhes : public TicketDetalhes
{
    Q_OBJECT

public:
    explicit HDDetalhes(QObject *parent = nullptr);
};

} // namespace korvana::helpdesk
