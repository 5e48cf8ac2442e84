#pragma once

#include "korvana/helpdesk/IconItemRenderer.h"
#include "korvana/helpdesk/MenuTickets.h"

namespace korvana::solicitacao {

// The internal-request module's menu: the pending requests or the saved request filters.
class SolicitacaoMenu : public helpdesk::MenuTickets
{
    Q_OBJECT

public:
    explicit SolicitacaoMenu(QWidget *parent = nullptr);
};

// Its rows, on the white ground every row has.
using SolicitacaoMenuInnerClass0 = helpdesk::IconItemRenderer;

} // namespace korvana::solicitacao
