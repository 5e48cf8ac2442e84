#pragma once

#include "platform/wire/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace platform {
class ViewRegistry;
}

namespace korvana {

// While a module's blink timer runs, its tile opens the user's unread alerts of the module instead of its menu.
struct AtalhoAlertas
{
    QString metodo; // the request, in the server folder "alertas"
    QString lista; // the module's alert list, pushed with the reply's `alertas`
    // The fields the menu sets on the request (the envelope adds the user's code); portrait or landscape tile.
    platform::Value (*pedido)(const platform::Value &codusuario, bool retrato);
    // The reply finds no alerts: the module's menu opens instead of the list (a rule of RespostaAlertas).
    bool (*semAlertas)(const platform::Value &data);
};

// One tile of the main menu, the same in both orientations but for its buttons' names.
struct TileMenu
{
    QString legenda = {};
    QString look = {}; // the normal look
    QString lookAlerta = {}; // "" for a tile without one
    // The button of each layout: portrait phone, portrait tablet, landscape phone, landscape tablet (null: unnamed).
    std::array<const char *, 4> nomes = {};
    bool paisagem = false; // the tile is in the landscape layouts too
    QString alvo = {}; // the view the tile opens (the module's menu for a tile with an alert shortcut)
    QString formulario = {}; // a company-defined form the view opens in search mode, with the caption as its title
    std::optional<AtalhoAlertas> atalho = {};
    // The alert look follows the unread chat messages instead of the module's blink timer.
    bool segueChat = false;
};

// A module's blink timer, named as the application object's field was ("recadoTimer").
struct Pisca
{
    QString nome = {};
    int periodo = 300;
};

// What a module brings to the shell, in one place: its screens, the notifications that concern it, its blink timer
// and its tiles on the main menu. Each module folder under src/korvana/ defines its own, and Modulos lists them.
struct Modulo
{
    QString nome = {}; // the module's folder
    // Registers the module's screens under their class names (stand-ins for the screens still to be built).
    void (*registerViews)(platform::ViewRegistry &registry) = nullptr;
    // Resource codes of the notifications that start the module's blink timer.
    QStringList recursos = {};
    // The screens whose showing means the user has seen the module's news (its menu and its alert list): they stop
    // the blink timer.
    QStringList telasVistas = {};
    std::optional<Pisca> pisca = {};
    // Its tiles on the main menu, in the menu's order.
    QList<TileMenu> tiles = {};
};

} // namespace korvana
