#pragma once

#include "korvana/helpdesk/TelaServico.h"

class QLabel;

namespace platform {
class ItemRenderer;
class RecordList;
} // namespace platform

namespace korvana::helpdesk {

struct TipoTicket;

// The base of the two alert lists: the list of alerts and its empty notice, and what a tap on an alert does: it
// marks an unread alert read on the server (without waiting for it) and opens the alert's ticket or request after
// the access check of its kind, with the alert itself as the detail's data.
class AlertasTickets : public TelaServico
{
    Q_OBJECT

public:
    AlertasTickets(const TipoTicket &tipo, platform::ItemRenderer *renderer, const QString &nomeLista,
                   QWidget *parent = nullptr);

protected:
    // Opens a tapped alert.
    void locAbreAlerta(const platform::Value &alerta);
    // Shows the empty notice at its height, or takes it out of the layout.
    void mostraAviso(bool mostrar);

    const TipoTicket &m_tipo;
    platform::RecordList *m_lista;
    QLabel *noScraps;
};

} // namespace korvana::helpdesk
