#pragma once

#include "korvana/helpdesk/InteracaoDetalhes.h"

namespace korvana::solicitacao {

// A row of a request's interactions: the signed-in user's own or another's, with the private and attachment marks.
class Solicitacoes_interacoes : public helpdesk::InteracaoDetalhes
{
    Q_OBJECT

public:
    explicit Solicitacoes_interacoes(QObject *parent = nullptr)
        : InteracaoDetalhes(true, parent)
    { }
};

} // namespace korvana::solicitacao
