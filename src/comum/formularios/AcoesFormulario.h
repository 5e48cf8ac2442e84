#pragma once

#include "platform/wire/Value.h"

#include <QString>

#include <functional>

class QWidget;

namespace comum::formularios {

class Custom;

// The actions a form definition may name with "class::operation", registered in code by the modules that offer
// them; nothing is registered by default. A name the registry does not hold does nothing: no class or operation
// is ever looked up by a name the server gives.
//
// A trigger action runs for a button or a declared event of a field, with the control and the form. A value
// action fills a dependent field: it receives the form, the dependent's control and its definition, and answers a
// record shaped as a server values reply (field name to value), or null.
class AcoesFormulario
{
public:
    using Gatilho = std::function<void(QWidget *controle, Custom *form)>;
    using Valor = std::function<platform::Value(Custom *form, QWidget *controle, const platform::Value &campo)>;

    // The key is the class's full name, "::" and the operation's name.
    static void registrarGatilho(const QString &chave, Gatilho acao);
    static void registrarValor(const QString &chave, Valor acao);
    static void remover(const QString &chave);

    // The registered action, or an empty function.
    static Gatilho gatilho(const QString &chave);
    static Valor valor(const QString &chave);
};

} // namespace comum::formularios
