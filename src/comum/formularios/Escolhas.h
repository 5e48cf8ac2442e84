#pragma once

#include "platform/wire/Value.h"

namespace comum::formularios::escolhas {

// The choices a field's definition offers by itself, as rows {label, data} (and `color` when a data value carries
// "@" and six hexadecimal digits): the labels of `valorescombo` and the data values of `resultadoscombo`, both
// ";"-lists, paired by position. A server source or a dependent source offers nothing here (its rows come from the
// server).
platform::Value daFonte(const platform::Value &campo);
// The source is one the server supplies: three or more "@"-parts, or an instruction text ("PHP=", "SQL=").
bool fonteServidor(const platform::Value &valorescombo);
// The colour choices of a colour field: "label,RRGGBB" items joined by ";", as rows {label, data, color}.
platform::Value cores(const platform::Value &valorescombo);

} // namespace comum::formularios::escolhas
