#include "skins/SkinRegistry.h"

// The chrome and the button looks.
#include "skins/ActionBarSkin.h"
#include "skins/ButtonArquivados.h"
#include "skins/ButtonAtivos.h"
#include "skins/ButtonBlueGrey.h"
#include "skins/ButtonDepartamento.h"
#include "skins/ButtonDesvincularSkin.h"
#include "skins/ButtonEnviar.h"
#include "skins/ButtonEnviarPrivado.h"
#include "skins/ButtonEnviarRecados.h"
#include "skins/ButtonInformacaoSkin.h"
#include "skins/ButtonNavy.h"
#include "skins/ButtonNenhum.h"
#include "skins/ButtonNovaMensagem.h"
#include "skins/ButtonPesquisarSkin.h"
#include "skins/ButtonSettings.h"
#include "skins/ButtonTelefoneSkin.h"
#include "skins/ButtonTodos.h"
#include "skins/ButtonVoltar.h"
#include "skins/ChromeLooks.h"
#include "skins/ScrollBarSkin.h"
#include "skins/TDrsButtonAmarelo.h"
#include "skins/TDrsButtonAtivos.h"
#include "skins/TDrsButtonCancelados.h"
#include "skins/TDrsButtonChat.h"
#include "skins/TDrsButtonConcluidos.h"
#include "skins/TDrsButtonConectar.h"
#include "skins/TDrsButtonLabel.h"
#include "skins/TDrsButtonLupa.h"
#include "skins/TDrsButtonPausados.h"
#include "skins/paletaInativa.h"

#include "skins/ButtonPadraoSkin.h"
#include "skins/FieldSkins.h"
#include "skins/ModuleTileAlertSkin.h"
#include "skins/ModuleTileSkin.h"
#include "skins/TDrsButton.h"
#include "skins/TDrsButtonVermelho.h"

namespace skins {

namespace {
// The chrome wears its looks from the moment the app's looks are linked in, before the first bar is made.
[[maybe_unused]] const bool g_chromeDressed = (installChromeLooks(), true);
} // namespace

void registerAppSkins(SkinRegistry &registry)
{
    // The chrome and the button looks.
    registry.add<ActionBarSkin>(QStringLiteral("ActionBarSkin"));
    registry.add<ButtonVoltar>(QStringLiteral("ButtonVoltar"));
    registry.add<ButtonSettings>(QStringLiteral("ButtonSettings"));
    registry.add<TDrsButtonChat>(QStringLiteral("TDrsButtonChat"));
    registry.add<ScrollBarSkin>(QStringLiteral("ScrollBarSkin"));
    registry.add<paletaInativa>(QStringLiteral("paletaInativa"));
    registry.add<TDrsButtonLabel>(QStringLiteral("TDrsButtonLabel"));
    registry.add<TDrsButtonAmarelo>(QStringLiteral("TDrsButtonAmarelo"));
    registry.add<ButtonNavy>(QStringLiteral("ButtonNavy"));
    registry.add<ButtonBlueGrey>(QStringLiteral("ButtonBlueGrey"));
    registry.add<TDrsButtonConectar>(QStringLiteral("TDrsButtonConectar"));
    registry.add<ButtonNovaMensagem>(QStringLiteral("ButtonNovaMensagem"));
    registry.add<ButtonDesvincularSkin>(QStringLiteral("ButtonDesvincularSkin"));
    registry.add<ButtonInformacaoSkin>(QStringLiteral("ButtonInformacaoSkin"));
    registry.add<ButtonPesquisarSkin>(QStringLiteral("ButtonPesquisarSkin"));
    registry.add<TDrsButtonLupa>(QStringLiteral("TDrsButtonLupa"));
    registry.add<ButtonTelefoneSkin>(QStringLiteral("ButtonTelefoneSkin"));
    registry.add<ButtonTodos>(QStringLiteral("ButtonTodos"));
    registry.add<ButtonNenhum>(QStringLiteral("ButtonNenhum"));
    registry.add<ButtonDepartamento>(QStringLiteral("ButtonDepartamento"));
    registry.add<ButtonEnviar>(QStringLiteral("ButtonEnviar"));
    registry.add<ButtonEnviarPrivado>(QStringLiteral("ButtonEnviarPrivado"));
    registry.add<ButtonEnviarRecados>(QStringLiteral("ButtonEnviarRecados"));
    registry.add<TDrsButtonPausados>(QStringLiteral("TDrsButtonPausados"));
    registry.add<TDrsButtonCancelados>(QStringLiteral("TDrsButtonCancelados"));
    registry.add<TDrsButtonAtivos>(QStringLiteral("TDrsButtonAtivos"));
    registry.add<TDrsButtonConcluidos>(QStringLiteral("TDrsButtonConcluidos"));
    registry.add<ButtonArquivados>(QStringLiteral("ButtonArquivados"));
    registry.add<ButtonAtivos>(QStringLiteral("ButtonAtivos"));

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

    registerFieldSkins(registry);
}

} // namespace skins
