#include "skins/SkinRegistry.h"

#include "skins/ButtonPadraoSkin.h"
#include "skins/ModuleTileAlertSkin.h"
#include "skins/ModuleTileSkin.h"
#include "skins/TDrsButton.h"
#include "skins/TDrsButtonVermelho.h"

namespace skins {

void registerAppSkins(SkinRegistry &registry)
{
    registry.add<ButtonPadraoSkin>(QStringLiteral("ButtonPadraoSkin"));
    registry.add<TDrsButton>(QStringLiteral("TDrsButton"));
    registry.add<TDrsButtonVermelho>(QStringLiteral("TDrsButtonVermelho"));

    // The main menu's tiles: each module's icon, pressed icon and alert icon.
    using IconSize = ModuleTileGroup::IconSize;
    const auto tile = [&registry](const char *look, const char *icon, const char *pressed) {
        registry.add(QString::fromLatin1(look), ModuleTileSkin::factory(icon, pressed));
    };
    const auto alert = [&registry](const char *look, const char *icon, IconSize size = IconSize::FollowsTile) {
        registry.add(QString::fromLatin1(look), ModuleTileAlertSkin::factory(icon, size));
    };
    tile("TDrsButtonComunicador", "icn_comunicador", "icn_comunicadorclick");
    tile("TDrsButtonRecados", "icn_recados", "icn_recadosclick");
    tile("TDrsButtonForum", "icn_forum", "icn_forumclick");
    tile("TDrsButtonTarefas", "icn_tarefas", "icn_tarefasclick");
    tile("TDrsButtonConhecimento", "icn_conhecimento", "icn_conhecimentoclick");
    tile("TDrsButtonSolicitacoes", "icn_solicitacoes", "icn_solicitacoesclick");
    tile("TDrsButtonHelpDesk", "icn_helpdesk", "icn_helpdeskclick");
    tile("TDrsButtonClientes", "icn_clientes", "icn_clientesclick");
    tile("TDrsButtonUsuarios", "icn_usuarios", "icn_usuariosclick");
    alert("TDrsComunicadorAlerta", "icn_comunicadoralerta", IconSize::Fixed);
    alert("TDrsRecadosAlerta", "icn_recadoalerta");
    alert("TDrsForumAlerta", "icn_forumalerta");
    alert("TDrsTarefasAlerta", "icn_tarefasalerta");
    alert("TDrsConhecimentoAlerta", "icn_conhecimentoalerta");
    alert("TDrsSolicitacaoAlerta", "icn_solicitacoesalerta");
    alert("TDrsHelpDeskAlerta", "icn_helpdeskalerta");
}

} // namespace skins
