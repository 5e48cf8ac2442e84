/*
 * Describes the module as one constant record with two tiles and a pointer to the function that
 * registers its views. Both tiles lead to the same view and differ in the form they name, so a new
 * form needs a tile here and no new view class.
 */
#include "korvana/formularios/ModuloFormularios.h"

#include "comum/formularios/FormularioPopView.h"
#include "comum/formularios/FormulariosView.h"
#include "comum/integracao/IntegracaoView.h"
#include "korvana/Modulo.h"
#include "platform/shell/ViewRegistry.h"

namespace korvana::formularios {

void registerViews(platform::ViewRegistry &registry)
{
    // The tiles below name their target by this same string; changing one without the other leaves
    // them pointing at an unregistered name.
    registry.registerView<comum::formularios::FormularioPopView>(QStringLiteral("FormularioPopView"));
    registry.registerView<comum::formularios::FormulariosView>(QStringLiteral("FormulariosView"));
    registry.registerView<comum::integracao::IntegracaoView>(QStringLiteral("IntegracaoView"));
}

const Modulo &modulo()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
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
