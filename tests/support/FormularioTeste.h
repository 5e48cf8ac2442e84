#pragma once

#include "platform/wire/Value.h"

#include <QList>
#include <QString>

namespace comum::formularios {
class Custom;
}

namespace testutil {

// Definitions and profiles for the tests of the forms engine.

// A field of its own row, open, a search field, without validation, captioned with its name in capitals; `extra` (a
// JSON object) gives or replaces members.
platform::Value campoFormulario(const QString &nome, const QString &tipo, const char *extra = "{}");
// A signed-in user's profile (co-worker 51 "ana", group 7) holding those definitions under their forms' names;
// `extra` gives or replaces members of the profile.
platform::Value perfilFormularios(const QList<platform::Value> &definicoes, const char *extra = "{}");

// A small form: one form "conta" (code 9, key "codconta") held in the profile.

// A field of the form "conta": as campoFormulario, captioned with its name as given.
platform::Value campoConta(const QString &nome, const QString &tipo, const char *extra = "{}");
// The profile of perfilFormularios holding the form "conta" with those fields.
platform::Value perfilConta(const QList<platform::Value> &campos, const char *extra = "{}");
// Starts the form in a mode ("filtro", "novo", "editar" or "ver") and waits for its fill; false when it never comes.
bool iniciaModo(comum::formularios::Custom *form, const QString &modo);

} // namespace testutil
