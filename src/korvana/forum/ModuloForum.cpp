#include "korvana/forum/ModuloForum.h"

#include "korvana/Modulo.h"
#include "korvana/StandInView.h"

namespace korvana::forum {

void registerViews(platform::ViewRegistry &registry)
{
    StandInView::registerAll(registry, {QStringLiteral("ForumView"), QStringLiteral("ForumItemsView")});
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
