#pragma once

#include "korvana/helpdesk/ListaTickets.h"

namespace korvana::helpdesk {

// The help-desk tickets: the user's pending tickets, or those of a saved ticket filter.
class HelpDeskView : public ListaTickets
{
    Q_OBJECT

public:
    explicit HelpDeskView(QWidget *parent = nullptr);

    // Whether the user may open the ticket (a list row or an alert); when not, says so and gives false.
    static bool pblPodeAcessarTicket(const platform::Value &ticket);
};

} // namespace korvana::helpdesk
