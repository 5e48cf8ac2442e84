#pragma once

#include "korvana/helpdesk/ListaTickets.h"

namespace korvana::solicitacao {

// The internal requests: the user's pending requests, or those of a saved request filter.
class SolicitacaoView : public helpdesk::ListaTickets
{
    Q_OBJECT

public:
    explicit SolicitacaoView(QWidget *parent = nullptr);

    // Whether the user may open the request (a list row or an alert); when not, says so and gives false.
    static bool pblPodeAcessarTicket(const platform::Value &solicitacao);
};

} // namespace korvana::solicitacao
