#pragma once

#include "korvana/helpdesk/FiltrosGravados.h"
#include "korvana/helpdesk/IconItemRenderer.h"

namespace korvana::solicitacao {

// The saved request filters.
class SolicitacaoFiltrosGravados : public helpdesk::FiltrosGravados
{
    Q_OBJECT

public:
    explicit SolicitacaoFiltrosGravados(QWidget *parent = nullptr);
};

// Its rows, labelled by the filter's name, on the white ground every row has.
using SolicitacaoFiltrosGravadosInnerClass0 = helpdesk::IconItemRenderer;

} // namespace korvana::solicitacao
