#pragma once

#include "korvana/helpdesk/AlertaDetalhes.h"

namespace korvana::helpdesk {

// A row of the ticket alert list.
class HD_AlertasDetalhes : public AlertaDetalhes
{
    Q_OBJECT

public:
    explicit HD_AlertasDetalhes(QObject *parent = nullptr)
        : AlertaDetalhes(false, parent)
    { }
};

} // namespace korvana::helpdesk
