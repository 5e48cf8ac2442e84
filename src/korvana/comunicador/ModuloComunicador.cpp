/*
 * Describes the communicator to the application: its two screens, its blinking timer and the one
 * tile that opens the conversation list's screen, `ComunicadorView`.
 */
#include "korvana/comunicador/ModuloComunicador.h"

#include "korvana/Modulo.h"
#include "korvana/comunicador/ComunicadorView.h"
#include "korvana/comunicador/JanelaView.h"
#include "platform/shell/ViewRegistry.h"

namespace korvana::comunicador {

void registerViews(platform::ViewRegistry &registry)
{
    // A view is registered under its name as text. The tile's `alvo` below repeats this one, so
    // the two must change together.
    registry.registerView<ComunicadorView>(QStringLiteral("ComunicadorView"));
    registry.registerView<JanelaView>(QStringLiteral("JanelaView"));
}

const Modulo &modulo()
{
    // Built at the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const Modulo m{
        .nome = QStringLiteral("comunicador"),
        .registerViews = &registerViews,
        // Started when a chat message is queued, stopped by the unread marks; the tile follows the unread
        // messages instead.
        .pisca = Pisca{QStringLiteral("timerChat"), 500},
        .tiles = {{
            .legenda = QStringLiteral("Comunicador"),
            .look = QStringLiteral("TDrsButtonComunicador"),
            .lookAlerta = QStringLiteral("TDrsComunicadorAlerta"),
            .nomes = {"btnComunicadorpp", "btnComunicadorpt", nullptr, nullptr},
            .paisagem = false,
            .alvo = QStringLiteral("ComunicadorView"),
            .segueChat = true,
        }},
    };
    return m;
}

} // namespace korvana::comunicador
