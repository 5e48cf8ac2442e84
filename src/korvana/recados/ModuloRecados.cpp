#include "korvana/recados/ModuloRecados.h"

#include "korvana/Modulo.h"
#include "korvana/recados/EnviarRecadoView.h"
#include "korvana/recados/RecadosView.h"
#include "korvana/recados/SelecionarColaboradores.h"
#include "platform/shell/ViewRegistry.h"

namespace korvana::recados {

void registerViews(platform::ViewRegistry &registry)
{
    registry.registerView<RecadosView>(QStringLiteral("RecadosView"));
    registry.registerView<SelecionarColaboradores>(QStringLiteral("SelecionarColaboradores"));
    registry.registerView<EnviarRecadoView>(QStringLiteral("EnviarRecadoView"));
}

const Modulo &modulo()
{
    static const Modulo m{
        .nome = QStringLiteral("recados"),
        .registerViews = &registerViews,
        .recursos = {QStringLiteral("r")},
        .telasVistas = {QStringLiteral("RecadosView")},
        .pisca = Pisca{QStringLiteral("recadoTimer")},
        .tiles = {{
            .legenda = QStringLiteral("Recados"),
            .look = QStringLiteral("TDrsButtonRecados"),
            .lookAlerta = QStringLiteral("TDrsRecadosAlerta"),
            .nomes = {"btnRecadospp", "btnRecadospt", "btnRecadoslp", "btnRecadoslt"},
            .paisagem = true,
            .alvo = QStringLiteral("RecadosView"),
        }},
    };
    return m;
}

} // namespace korvana::recados
