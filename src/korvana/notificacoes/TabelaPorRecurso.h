#pragma once

#include "platform/wire/Value.h"

#include <QLatin1StringView>

#include <cstddef>

namespace korvana::notificacoes {

// The row of a table keyed by resource code (rows with a `recurso` member) that a notification entry names: its
// "recurso" must be a text equal to the code, case included. Null for an entry of any other code or of none, so
// that the row drawn for an entry and the screen it opens follow one rule.
template<typename Linha, std::size_t N>
const Linha *linhaDoRecurso(const Linha (&tabela)[N], const platform::Value &item)
{
    const platform::Value recurso = item["recurso"];
    if (!recurso.isText())
        return nullptr;
    for (const Linha &linha : tabela) {
        if (recurso.textValue() == QLatin1StringView(linha.recurso))
            return &linha;
    }
    return nullptr;
}

} // namespace korvana::notificacoes
