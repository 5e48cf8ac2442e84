#include "korvana/formularios/ModuloFormularios.h"

#include "korvana/Modulo.h"
#include "korvana/StandInView.h"

namespace korvana::formularios {

void registerViews(platform::ViewRegistry &registry)
{
    StandInView::registerAll(registry, {QStringLiteral("FormularioPopView")});
}

const Modulo &modulo()
{
    static const Modulo m{
        .nome = QStringLiteral("formularios"),
        .registerViews = &registerViews,
        .tiles = {
            {
                .legenda = QStringLiteral("Clientes"),
                .look = QStringLiteral("TDrsButtonClientes"),
                .paisagem = true,
                .alvo = QStringLiteral("FormularioPopView"),
                .formulario = QStringLiteral("empresas"),
            },
            {
                .legenda = QStringLiteral("Usuários"),
                .look = QStringLiteral("TDrsButtonUsuarios"),
                .paisagem = true,
                .alvo = QStringLiteral("FormularioPopView"),
                .formulario = QStringLiteral("clientes"),
            },
        },
    };
    return m;
}

} // namespace korvana::formularios
