#pragma once

#include "korvana/helpdesk/TelaServico.h"

class QFrame;
class QLabel;

namespace platform {
class RecordList;
}

namespace korvana::helpdesk {

struct TipoTicket;

// "Filtros Pré-Gravados": the user's saved filters of a kind, as the profile delivers them. Choosing one opens the
// kind's list restricted to it. Nothing is asked of the server here.
class FiltrosGravados : public TelaServico
{
    Q_OBJECT

public:
    explicit FiltrosGravados(const TipoTicket &tipo, QWidget *parent = nullptr);

    // Opens the list of the selected filter; nothing while no row is selected.
    void pblFiltrar();

protected:
    void creationComplete() override;

    const TipoTicket &m_tipo;
    platform::RecordList *listFiltros;
    QFrame *line;
    QLabel *noScraps;
};

} // namespace korvana::helpdesk
