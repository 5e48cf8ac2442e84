#pragma once

#include "korvana/helpdesk/TelaServico.h"

namespace platform {
class RecordList;
}

namespace korvana::helpdesk {

struct TipoTicket;

// The small menu a service-desk module opens on: the user's pending items, or the user's saved filters. Choosing
// one shows the busy state and pushes its screen; coming back builds the menu anew, nothing selected.
class MenuTickets : public TelaServico
{
    Q_OBJECT

public:
    MenuTickets(const TipoTicket &tipo, const QString &titulo, const QString &pendentes, QWidget *parent = nullptr);

protected:
    void list_changeHandler(int posicao);

    const TipoTicket &m_tipo;
    platform::RecordList *list;
};

} // namespace korvana::helpdesk
