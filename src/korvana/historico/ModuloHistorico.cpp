#include "korvana/historico/ModuloHistorico.h"

#include "korvana/Modulo.h"
#include "korvana/eventos/EventosDetalhes.h"
#include "korvana/eventos/Historico.h"
#include "korvana/historico/HistoricoView.h"
#include "korvana/historico/Usuarios.h"
#include "korvana/historico/UsuariosPop.h"
#include "korvana/telefonico/Historico.h"
#include "platform/shell/ViewRegistry.h"

namespace korvana::historico {

void registerViews(platform::ViewRegistry &registry)
{
    registry.registerView<HistoricoView>(HistoricoView::NomeTela);
    registry.registerView<Usuarios>(Usuarios::NomeTela);
    registry.registerView<UsuariosPop>(UsuariosPop::NomeTela);
    registry.registerView<telefonico::Historico>(telefonico::Historico::NomeTela);
    registry.registerView<eventos::Historico>(eventos::Historico::NomeTela);
    registry.registerView<eventos::EventosDetalhes>(QStringLiteral("EventosDetalhes"));
}

const Modulo &modulo()
{
    static const Modulo m{
        .nome = QStringLiteral("historico"),
        .registerViews = &registerViews,
    };
    return m;
}

} // namespace korvana::historico
