#include "skins/SkinRegistry.h"

#include "skins/ActionBarSkin.h"
#include "skins/ButtonLook.h"
#include "skins/ChoiceSkins.h"
#include "skins/ChromeLooks.h"
#include "skins/FieldSkins.h"
#include "skins/LookParts.h"
#include "skins/ModuleTileAlertSkin.h"
#include "skins/ModuleTileSkin.h"
#include "skins/ScrollBarSkin.h"
#include "skins/TDrsButtonChat.h"

namespace skins {

namespace {
// The chrome wears its looks from the moment the app's looks are linked in, before the first bar is made.
[[maybe_unused]] const bool g_chromeDressed = (installChromeLooks(), true);
} // namespace

void registerAppSkins(SkinRegistry &registry)
{
    // The chrome, and the looks with behaviour of their own.
    registry.add<ActionBarSkin>(QStringLiteral("ActionBarSkin"));
    registry.add<TDrsButtonChat>(QStringLiteral("TDrsButtonChat"));
    registry.add<ScrollBarSkin>(QStringLiteral("ScrollBarSkin"));

    // The button looks that are data alone: one row each, its maker and what it draws.
    using B = ButtonLook;
    const auto button = [&registry](const char *look, SkinRegistry::Factory make) {
        registry.add(QString::fromLatin1(look), std::move(make));
    };
    const QColor white(Qt::white);
    button("ButtonVoltar", B::barButton("back", Qt::Horizontal));
    button("ButtonSettings", B::barButton("settings", Qt::Vertical));
    // Label looks.
    button("ButtonPadraoSkin",
           B::labelPlate(look::buttonStates(), {.fill = 0xECF0F1, .border = 0xBDC3C7, .radius = 4, .ink = 0x516270}));
    button("TDrsButton",
           B::labelPlate({look::Up, look::Over, look::Down, look::Disabled},
                         {.fill = 0x2980B9, .bold = true, .ink = white}));
    button("TDrsButtonVermelho",
           B::labelPlate(look::buttonStates(), {.fill = 0xC1392B, .bold = true, .ink = white},
                         B::Plate{.fill = 0xD5D8DC, .bold = true, .ink = 0x95A5A6}));
    button("paletaInativa",
           B::sectionHeader({.arrow = "seta_drop_cima",
                             .border = 0x2980B9,
                             .ink = 0x1F618D,
                             .pressedFill = 0xAED6F1,
                             .restingFill = 0xD6EAF8,
                             .restingStates = {look::Up}}));
    button("TDrsButtonLabel",
           B::sectionHeader({.arrow = "seta_drop_baixo",
                             .border = 0xBDC3C7,
                             .ink = look::Ink,
                             .pressedFill = 0xD0D7DC,
                             .restingFill = 0xECF0F1,
                             .restingStates = {look::Up, look::Disabled}}));
    button("TDrsButtonAmarelo", B::colourPlate(0xF1C40F, look::Ink));
    button("ButtonNavy", B::colourPlate(0x1B2A49, white));
    button("ButtonBlueGrey", B::colourPlate(0x607D8B, white));
    button("TDrsButtonConectar", B::labelled("icn_conectar", {.caption = "btnLabel"}));
    button("ButtonNovaMensagem",
           B::labelled("icn_nova_mensagem", {.plate = "btnSair", .icon = "icn_voltar", .caption = "btnLabel"}));
    // Picture looks.
    button("ButtonDesvincularSkin", B::picture("desvincular"));
    button("ButtonInformacaoSkin", B::picture("informacao"));
    button("ButtonPesquisarSkin", B::picture("pesquisar"));
    button("TDrsButtonLupa", B::picture("lupa"));
    button("ButtonTelefoneSkin", B::picture("telefone"));
    // Labelled looks.
    button("ButtonTodos", B::labelled("icn_selecionar_tudo"));
    button("ButtonNenhum", B::labelled("icn_selecionar_nenhum"));
    button("ButtonDepartamento", B::labelled("icn_departamento"));
    button("ButtonEnviar", B::labelled("icn_enviar"));
    button("ButtonEnviarPrivado", B::labelled("icn_privado"));
    // Pressed-look looks: the resting face and icon, and while held down the pressed ones.
    button("ButtonEnviarRecados", B::pressed({"btn_azul", "icn_recado"}, {"btn_azul_down", "icn_recado_down"}));
    button("TDrsButtonPausados",
           B::pressed({"btn_laranja", "icn_pausados"}, {"btn_laranja_down", "icn_pausados_down"}));
    button("TDrsButtonCancelados",
           B::pressed({"btn_cancelados", "icn_cancelados"}, {"btn_cancelados_down", "icn_cancelados_down"}));
    button("TDrsButtonAtivos", B::pressed({"btn_verde", "icn_ativos"}, {"btn_verde_down", "icn_ativos_down"}));
    button("TDrsButtonConcluidos", B::pressed({"btn_azul", "icn_concluido"}, {"btn_azul_down", "icn_concluido_down"}));
    // Marked-look looks: the filter in force is disabled and marks itself.
    button("ButtonArquivados", B::marked("icn_arquivados", B::Mark::Alone));
    button("ButtonAtivos", B::marked("icn_nao_arquivados", B::Mark::OverFirst));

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
    registerChoiceSkins(registry);
}

} // namespace skins
