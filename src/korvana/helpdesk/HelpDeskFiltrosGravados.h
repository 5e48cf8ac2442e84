#pragma once

#include "korvana/helpdesk/FiltrosGravados.h"
#include "korvana/helpdesk/IconItemRenderer.h"

namespace korvana::helpdesk {

// The saved ticket filters.
class HelpDeskFiltrosGravados : public FiltrosGravados
{
    Q_OBJECT

public:
    explicit HelpDeskFiltrosGravados(QWidget *parent = nullptr);
};

// Its rows, labelled by the filter's name.
using HelpDeskFiltrosGravadosInnerClass0 = IconItemRenderer;

} // namespace korvana::helpdesk
