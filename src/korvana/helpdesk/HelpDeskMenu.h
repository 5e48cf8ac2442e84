#pragma once

#include "korvana/helpdesk/IconItemRenderer.h"
#include "korvana/helpdesk/MenuTickets.h"

namespace korvana::helpdesk {

// The help-desk module's menu: the pending tickets or the saved ticket filters.
class HelpDeskMenu : public MenuTickets
{
    Q_OBJECT

public:
    explicit HelpDeskMenu(QWidget *parent = nullptr);
};

// Its rows.
using HelpDeskMenuInnerClass0 = IconItemRenderer;

} // namespace korvana::helpdesk
