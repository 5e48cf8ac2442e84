#pragma once

#include "platform/wire/Value.h"

namespace korvana {

// Steps of the profile installation that work on the profile record alone (the application object runs them).
class PerfilUsuario
{
public:
    PerfilUsuario() = delete;

    // Stores each custom-form definition of the profile's `aCustom` (a record or a list of definitions) that has
    // both `main` and `campos` in `formularios` under its form name, `main.formulario`; a later definition of the
    // same name replaces an earlier one, and names the profile does not carry stay.
    static void copiaFormularios(const platform::Value &perfil, platform::Value &formularios);

    // Puts an empty entry {codfiltro 0, nome ""} in a non-empty list of saved task filters, `tarefa_filtros`, and
    // sorts it by name in character-code order, so that the empty entry comes first.
    static void preparaFiltrosTarefa(platform::Value &perfil);

    // The profile's clock fields (`sincronia`, `sincroniaAmazon`, `sincroniaanterior`, `timezone`, `dataservidor`,
    // `dataservidoranterior`) as the rest of the app may add them up: a number beyond the range of a clock
    // (comum::DataHora::valorDeRelogio) becomes 0, so that the server time is the device's.
    static void verificaRelogio(platform::Value &perfil);
};

} // namespace korvana
