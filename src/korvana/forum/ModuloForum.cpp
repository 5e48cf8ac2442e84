#include "korvana/forum/ModuloForum.h"

#include "korvana/Modulo.h"
#include "korvana/forum/ForumItemsView.h"
#include "korvana/forum/ForumView.h"
#include "platform/shell/ViewRegistry.h"

namespace korvana::forum {

void registerViews(platform::ViewRegistry &registry)
{
    registry.registerView<ForumView>(QStringLiteral("ForumView"));
    registry.registerView<ForumItemsView>(QStringLiteral("ForumItemsView"));
    registry.registerView<ResponderForumView>(QStringLiteral("ResponderForumView"));
}

const Modulo &modulo()
{
    static const Modulo m{
        .nome = QStringLiteral("forum"),
        .registerViews = &registerViews,
        .recursos = {QStringLiteral("f")},
        .telasVistas = {QStringLiteral("ForumView")},
        .pisca = Pisca{QStringLiteral("forumTimer")},
        .tiles = {{
            .legenda = QStringLiteral("Fórum"),
            .look = QStringLiteral("TDrsButtonForum"),
            .lookAlerta = QStringLiteral("TDrsForumAlerta"),
            .nomes = {"btnForumpp", "btnForumpt", "btnForumlp", "btnForumlt"},
            .paisagem = true,
            .alvo = QStringLiteral("ForumView"),
        }},
    };
    return m;
}

} // namespace korvana::forum
