#include "icons/IconCatalogue.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSvgRenderer>

#include <iterator>

namespace icons {

namespace {

struct Row
{
    const char *name;
    double width;
    double height;
    const char *family;
    const char *shows;
    const char *usedBy;
};

// The whole catalogue. The button faces really are 276.595 wide; the other boxes are whole numbers.
constexpr double kFaceWidth = 276.595;

constexpr Row kRows[] = {
    // Module icons: the tile's icon, its pressed ("click") variant and, for seven modules, its alert variant.
    {"icn_helpdesk", 100, 100, "module", "help desk", "tile TDrsButtonHelpDesk; notification rows of code h"},
    {"icn_helpdeskclick", 100, 100, "module", "help desk, pressed", "tile TDrsButtonHelpDesk, held down"},
    {"icn_helpdeskalerta", 100, 100, "module", "help desk, alert", "alert tile TDrsHelpDeskAlerta"},
    {"icn_conhecimento", 100, 100, "module", "knowledge base",
     "tile TDrsButtonConhecimento; notification rows of codes i, m, p and l"},
    {"icn_conhecimentoclick", 100, 100, "module", "knowledge base, pressed", "tile TDrsButtonConhecimento, held down"},
    {"icn_conhecimentoalerta", 100, 100, "module", "knowledge base, alert", "alert tile TDrsConhecimentoAlerta"},
    {"icn_forum", 100, 100, "module", "forum", "tile TDrsButtonForum; notification rows of code f"},
    {"icn_forumclick", 100, 100, "module", "forum, pressed", "tile TDrsButtonForum, held down"},
    {"icn_forumalerta", 100, 100, "module", "forum, alert", "alert tile TDrsForumAlerta"},
    {"icn_solicitacoes", 100, 100, "module", "internal requests",
     "tile TDrsButtonSolicitacoes; notification rows of code s"},
    {"icn_solicitacoesclick", 100, 100, "module", "internal requests, pressed",
     "tile TDrsButtonSolicitacoes, held down"},
    {"icn_solicitacoesalerta", 100, 100, "module", "internal requests, alert", "alert tile TDrsSolicitacaoAlerta"},
    {"icn_comunicador", 100, 100, "module", "communicator", "tile TDrsButtonComunicador"},
    {"icn_comunicadorclick", 100, 100, "module", "communicator, pressed", "tile TDrsButtonComunicador, held down"},
    {"icn_comunicadoralerta", 100, 100, "module", "communicator, alert", "alert tile TDrsComunicadorAlerta"},
    {"icn_tarefas", 100, 100, "module", "tasks", "tile TDrsButtonTarefas; notification rows of code t"},
    {"icn_tarefasclick", 100, 100, "module", "tasks, pressed", "tile TDrsButtonTarefas, held down"},
    {"icn_tarefasalerta", 100, 100, "module", "tasks, alert", "alert tile TDrsTarefasAlerta"},
    {"icn_recados", 100, 100, "module", "notes", "tile TDrsButtonRecados; notification rows of code r"},
    {"icn_recadosclick", 100, 100, "module", "notes, pressed", "tile TDrsButtonRecados, held down"},
    // Singular, unlike its two siblings.
    {"icn_recadoalerta", 100, 100, "module", "notes, alert", "alert tile TDrsRecadosAlerta"},
    {"icn_usuarios", 100, 100, "module", "customer users", "tile TDrsButtonUsuarios; notification rows of code u"},
    {"icn_usuariosclick", 100, 100, "module", "customer users, pressed", "tile TDrsButtonUsuarios, held down"},
    {"icn_clientes", 100, 100, "module", "customer companies", "tile TDrsButtonClientes; notification rows of code k"},
    {"icn_clientesclick", 100, 100, "module", "customer companies, pressed", "tile TDrsButtonClientes, held down"},

    // Button faces and their pressed variants.
    {"btn_verde", kFaceWidth, 55, "button face", "green button face", ""},
    {"btn_verde_down", kFaceWidth, 55, "button face", "green button face, pressed", ""},
    {"btn_azul", kFaceWidth, 55, "button face", "blue button face", ""},
    {"btn_azul_down", kFaceWidth, 55, "button face", "blue button face, pressed", ""},
    {"btn_laranja", kFaceWidth, 55, "button face", "orange button face", ""},
    {"btn_laranja_down", kFaceWidth, 55, "button face", "orange button face, pressed", ""},
    {"btn_cancelados", kFaceWidth, 55, "button face", "button face of the cancelled status", ""},
    {"btn_cancelados_down", kFaceWidth, 55, "button face", "button face of the cancelled status, pressed", ""},

    // Square status and filter icons.
    {"icn_ativos", 55, 55, "status", "active items", ""},
    {"icn_ativos_down", 55, 55, "status", "active items, pressed", ""},
    {"icn_pausados", 55, 55, "status", "paused items", ""},
    {"icn_pausados_down", 55, 55, "status", "paused items, pressed", ""},
    {"icn_cancelados", 55, 55, "status", "cancelled items", ""},
    {"icn_cancelados_down", 55, 55, "status", "cancelled items, pressed", ""},
    {"icn_concluido", 55, 55, "status", "completed items", ""},
    {"icn_concluido_down", 55, 55, "status", "completed items, pressed", ""},
    {"icn_recado", 55, 55, "status", "a note", ""},
    {"icn_recado_down", 55, 55, "status", "a note, pressed", ""},
    {"icn_departamento", 55, 55, "status", "a department", ""},
    {"icn_selecionar_tudo", 55, 55, "status", "select all", ""},
    {"icn_selecionar_nenhum", 55, 55, "status", "select none", ""},
    {"icn_enviar", 55, 55, "status", "send", ""},

    // Completion pies: a project row's picture by the whole part of its completion percentage.
    {"pcnt0", 200, 200, "pie", "completion from 0 to less than 25 percent", "project rows"},
    {"pcnt25", 200, 200, "pie", "completion from 25 to less than 50 percent", "project rows"},
    {"pcnt50", 200, 200, "pie", "completion from 50 to less than 75 percent", "project rows"},
    {"pcnt75", 200, 200, "pie", "completion from 75 to less than 100 percent", "project rows"},
    {"pcnt100", 200, 200, "pie", "completion of exactly 100 percent", "project rows"},

    // Arrows.
    {"seta_drop_baixo", 200, 200, "arrow", "drop-down arrow pointing down",
     "drop-down button look TDrsButtonDrop, in every state"},
    {"seta_drop_cima", 200, 200, "arrow", "drop-down arrow pointing up", ""},
    {"grey_arrow_drop_down", 200, 200, "arrow", "grey drop-down arrow pointing down", ""},
    {"grey_arrow_drop_up", 200, 200, "arrow", "grey drop-down arrow pointing up", ""},
    {"icn_setadown", 200, 200, "arrow", "arrow pointing down", ""},
    {"icn_setaup", 200, 200, "arrow", "arrow pointing up", ""},

    // Knowledge tree rows.
    {"folder", 200, 200, "tree", "a folder", "knowledge rows of folder branches"},
    {"arrow", 200, 200, "tree", "an arrow", "knowledge rows of content branches"},
    {"file", 200, 200, "tree", "a document", "held by the knowledge branch view, given to no row"},

    // Marks of the note rows: the On mark when the note's flag is "1", else the Off mark.
    {"privadoOn", 200, 200, "mark", "private note", "note rows"},
    {"privadoOff", 200, 200, "mark", "not a private note", "note rows"},
    {"favoritosOn", 200, 200, "mark", "favourite note", "note rows"},
    {"favoritosOff", 200, 200, "mark", "not a favourite note", "note rows"},

    // Check box marks.
    {"checkbox", 200, 200, "check box", "ticked box", "check box look checkboxSkin, selected states"},
    {"checkbox_limpo", 200, 200, "check box", "empty box", "check box look checkboxSkin, unselected states"},

    // Chrome and the rest.
    {"logo_korvana", 1100, 400, "chrome", "the product logo",
     "sign-in view, 440 x 160 on tablets and 165 x 60 on phones"},
    {"actionbar_background", 100, 75, "chrome", "background of the action bar",
     "action bar look ActionBarSkin, stretched to the bar"},
    {"icn_user_on_off", 200, 200, "chrome", "a user figure for the chat's online or offline state",
     "chat status button look TDrsButtonChat, 22 x 22 on tablets and 13 x 13 on phones"},
    {"icn_nova_mensagem", 200, 200, "chrome", "new message", "new-message button look ButtonNovaMensagem"},
    {"calendar", 200, 200, "chrome", "a calendar", "notification rows of code 3"},
    {"icn_conectar", 200, 200, "chrome", "connect", ""},
    {"icn_arquivados", 200, 200, "chrome", "archived items", ""},
    {"icn_nao_arquivados", 200, 200, "chrome", "items not archived", ""},
    {"icn_empresas", 200, 200, "chrome", "companies", ""},
    {"icn_privado", 200, 200, "chrome", "private", ""},
    {"responder", 200, 200, "chrome", "reply", ""},
    {"clock", 200, 200, "chrome", "a clock", ""},
    {"star_icon", 40, 60, "chrome", "a star", ""},
};

QList<IconInfo> buildEntries()
{
    QList<IconInfo> entries;
    entries.reserve(std::size(kRows));
    for (const Row &row : kRows) {
        entries.append({QString::fromLatin1(row.name), QSizeF(row.width, row.height), QString::fromLatin1(row.family),
                        QString::fromLatin1(row.shows), QString::fromLatin1(row.usedBy)});
    }
    return entries;
}

const QHash<QString, qsizetype> &indexByName()
{
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> byName;
        const QList<IconInfo> &all = IconCatalogue::entries();
        for (qsizetype i = 0; i < all.size(); ++i)
            byName.insert(all.at(i).name, i);
        return byName;
    }();
    return index;
}

} // namespace

const QList<IconInfo> &IconCatalogue::entries()
{
    static const QList<IconInfo> all = buildEntries();
    return all;
}

QStringList IconCatalogue::names()
{
    QStringList result;
    for (const IconInfo &info : entries())
        result.append(info.name);
    return result;
}

const IconInfo *IconCatalogue::find(const QString &name)
{
    const auto it = indexByName().constFind(name);
    return it == indexByName().constEnd() ? nullptr : &entries().at(*it);
}

bool IconCatalogue::contains(const QString &name)
{
    return find(name) != nullptr;
}

QSizeF IconCatalogue::viewBox(const QString &name)
{
    const IconInfo *info = find(name);
    return info ? info->viewBox : QSizeF();
}

QString IconCatalogue::resourcePath(const QString &name)
{
    return contains(name) ? QStringLiteral(":/icons/svg/%1.svg").arg(name) : QString();
}

QSvgRenderer *IconCatalogue::renderer(const QString &name)
{
    if (!contains(name))
        return nullptr;
    // The renderers are children of one holder that the application object owns, so they go with it rather than
    // outliving it in static storage; a later application object starts a fresh cache.
    static QPointer<QObject> holder;
    static QHash<QString, QSvgRenderer *> cache;
    if (!holder) {
        cache.clear();
        holder = new QObject(QCoreApplication::instance());
    }
    QSvgRenderer *&renderer = cache[name];
    if (!renderer)
        renderer = new QSvgRenderer(resourcePath(name), holder);
    return renderer;
}

QSize IconCatalogue::logoSize(bool isTablet)
{
    return isTablet ? QSize(440, 160) : QSize(165, 60);
}

} // namespace icons
