#pragma once

#include "platform/wire/Value.h"

#include <QString>

class QWidget;

namespace controls {
class Button;
}

namespace comum::clientes {

// What the customer records' shortcut buttons share: their look, and opening a screen over the current one.
namespace atalho {

controls::Button *botao(const QString &texto, const char *nome, QWidget *parent);
// Pushes that screen with that data object on the application's navigator (nothing without one).
void abre(const QString &tela, const platform::Value &dados);
// The shortcut group shown under a viewed record of that form: the company group for "empresas" (given the whole
// record), the customer-user group for "clientes" (given its field values); null for any other form.
QWidget *grupo(const QString &formulario, const platform::Value &registro, QWidget *parent);

} // namespace atalho

} // namespace comum::clientes
