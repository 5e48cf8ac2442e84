#pragma once

#include "platform/wire/Value.h"

#include <QString>

namespace korvana::notificacoes {

// What the notifications list reads of the server's entries, apart from its widgets: the rows a getNotifications
// reply gives, the icon and title of an entry's row, and what opening an entry sends and pushes. Every rule goes by
// the entry's resource code (`recurso`), a text compared exactly; an entry of any other code has no row content and
// opens nothing.
class EntradasNotificacao
{
public:
    EntradasNotificacao() = delete;

    // The entries of a getNotifications reply: a list as it came, a lone record as a list of one, and nothing (an
    // empty list) for `vazio` or anything else.
    static platform::Value entradas(const platform::Value &data);

    // The catalogue icon of an entry's row, "" for a code without a row.
    static QString icone(const platform::Value &item);
    // The title of an entry's row, "" for a code without a row.
    static QString titulo(const platform::Value &item);

    // Opening an entry: the marking request's fields, whether an empty marking reply shows the main menu instead,
    // the view pushed and the record handed to it. A customer entry ("k", "u") reads the record from the form
    // `formulario` first and hands it on with comFormulario().
    struct Abertura
    {
        platform::Value marca; // the fields of notificacoes.gotNotifications
        bool testaVazio = false;
        QString view;
        platform::Value dados; // absent: no data object
        QString formulario; // "" unless the customer record is read first
        QString titulo; // the customer screen's title
    };
    // Whether the entry opens anything, and how.
    static bool abertura(const platform::Value &item, Abertura &resultado);
    // The data object of a customer entry, given the record formularios.getResultados answered; absent when there is
    // no record to show (the list shows the main menu then). The record is handed on naming its form.
    static platform::Value comFormulario(const Abertura &abertura, platform::Value registro);

    // The server's "nothing": a reply whose vazio is set.
    static bool vazio(const platform::Value &data);
};

} // namespace korvana::notificacoes
