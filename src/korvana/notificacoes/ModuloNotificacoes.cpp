#include "korvana/notificacoes/ModuloNotificacoes.h"

#include "korvana/Modulo.h"
#include "korvana/notificacoes/ListaNotificacoes.h"
#include "platform/shell/ViewRegistry.h"

namespace korvana::notificacoes {

void registerViews(platform::ViewRegistry &registry)
{
    registry.registerView<ListaNotificacoes>(QStringLiteral("ListaNotificacoes"));
}

const Modulo &modulo()
{
    static const Modulo m{
        .nome = QStringLiteral("notificacoes"),
        .registerViews = &registerViews,
    };
    return m;
}

} // namespace korvana::notificacoes
