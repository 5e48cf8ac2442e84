#pragma once

#include "korvana/helpdesk/InteracaoDetalhes.h"

namespace korvana::helpdesk {

// A row of a ticket's interactions: a co-worker's, or the customer's (its code 0).
class HD_interacoes : public InteracaoDetalhes
{
    Q_OBJECT

public:
    explicit HD_interacoes(QObject *parent = nullptr)
        : InteracaoDetalhes(false, parent)
    { }
};

} // namespace korvana::helpdesk
