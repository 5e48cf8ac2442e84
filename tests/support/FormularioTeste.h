#pragma once

#include "platform/wire/Value.h"

#include <QList>
#include <QString>

namespace comum::formularios {
class Custom;
}

namespace testutil {

// A small form for the tests of the forms engine: one form "conta" (code 9, key "codconta") held in the profile.

// A field of its own row, open, outside search and validation; `extra` (a JSON object) gives or replaces members.
platform::Value campoConta(const QString &nome, const QString &tipo, const char *extra = "{}");
// A signed-in user's profile (co-worker 51, group 7) holding the form "conta" with those fields; `extra` gives or
// replaces members of the profile.
platform::Value perfilConta(const QList<platform::Value> &campos, const char *extra = "{}");
// Starts the form in a mode ("filtro", "novo", "editar" or "ver") and waits for its fill; false when it never comes.
bool iniciaModo(comum::formularios::Custom *form, const QString &modo);

} // namespace testutil
