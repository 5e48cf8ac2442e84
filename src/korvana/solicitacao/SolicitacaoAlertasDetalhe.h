#pragma once

#include "korvana/helpdesk/AlertaDetalhes.h"

namespace korvana::solicitacao {

// A row of the request alert list.
class SolicitacaoAlertasDetalhe : public helpdesk::AlertaDetalhes
{
    Q_OBJECT

public:
    explicit SolicitacaoAlertasDetalhe(QObject *parent = nullptr)
        : AlertaDetalhes(true, parent)
    { }
};

} // namespace korvana::solicitacao
