#pragma once

#include "korvana/helpdesk/TicketView.h"

namespace controls {
class Button;
}

namespace korvana::helpdesk {

// A help-desk ticket with its interactions, and the way to the private note on it, which shows only while the user
// may edit the ticket.
class HelpDeskTicket : public TicketView
{
    Q_OBJECT

public:
    explicit HelpDeskTicket(QWidget *parent = nullptr);

    // Opens the private note form with this screen's data object, which carries the edit right by then.
    void btnInserirPrivadaTouchClick();

protected:
    void mostraControles(bool podeEditar) override;

private:
    controls::Button *btnInserirPrivada;
};

} // namespace korvana::helpdesk
