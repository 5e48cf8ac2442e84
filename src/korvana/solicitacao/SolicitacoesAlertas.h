#pragma once

#include "korvana/helpdesk/AlertasTickets.h"

namespace korvana::solicitacao {

// The request alerts the main menu brought (its data object): it lists them as they came and never asks the server
// for alerts itself.
class SolicitacoesAlertas : public helpdesk::AlertasTickets
{
    Q_OBJECT

public:
    explicit SolicitacoesAlertas(QWidget *parent = nullptr);

protected:
    void creationComplete() override;
};

} // namespace korvana::solicitacao
