#pragma once

#include "comum/PaginacaoLista.h"
#include "korvana/helpdesk/AlertasTickets.h"

namespace platform {
class ListPull;
}

namespace korvana::helpdesk {

// The ticket alerts the main menu brought. Its rows are its data object's list itself, so the alerts a refresh adds
// are there again when the screen is built anew after a ticket. Pulling the list down beyond its top, or a tap on
// the empty notice, asks for the newest alerts and puts those not listed yet on top, in the server's order.
class HelpDeskAlertas : public AlertasTickets
{
    Q_OBJECT

public:
    explicit HelpDeskAlertas(QWidget *parent = nullptr);

    // The newest alerts, on top of the listed ones.
    void pblAlertaNovo();
    // The alerts after the listed ones, at the end; no gesture of the list asks for them.
    void pblAlertaProximo();

    static bool pblPodeAcessarTicket(const platform::Value &alerta);

protected:
    void creationComplete() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void locPede(comum::PaginacaoLista::Tipo tipo);

    comum::PaginacaoLista m_paginacao;
    platform::ListPull *m_puxar;
    // Unread only (the main menu's) when true; the list's own requests ask for every alert.
    bool bAtivos = false;
};

} // namespace korvana::helpdesk
