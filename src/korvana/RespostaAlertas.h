#pragma once

#include "platform/wire/Value.h"

namespace korvana {

// A module's reply to the main menu's alert shortcut, read apart from the menu: whether it finds alerts, and what
// the module's alert list gets. The module descriptors name their rule among these; nothing here trusts the reply
// to have any shape.
class RespostaAlertas
{
public:
    RespostaAlertas() = delete;

    // The rules by which a reply finds no alerts (the module's menu opens instead of its alert list).
    // The reply's `alertas` is marked empty (`vazio`).
    static bool alertasVazios(const platform::Value &data);
    // Only a reply that is itself marked empty: an empty list of alerts still opens the list.
    static bool respostaVazia(const platform::Value &data);
    // The list opens whatever the reply.
    static bool nunca(const platform::Value &data);

    // What a reply opens under a module's rule: the module's menu, or its alert list with the reply's `alertas`.
    struct Abertura
    {
        bool menu = false;
        platform::Value alertas;
    };
    static Abertura le(const platform::Value &data, bool (*semAlertas)(const platform::Value &data));
};

} // namespace korvana
