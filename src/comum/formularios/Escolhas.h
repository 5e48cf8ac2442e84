#pragma once

#include "platform/wire/Value.h"

#include <QString>
#include <QStringList>

namespace comum::formularios::escolhas {

// How a field's definition names the place its choices come from (`valorescombo`, with `resultadoscombo` for the
// data values of an inline list), and the choices each place gives. A choice is a record {label, data} plus `color`
// (an unsigned number) when the source gives one.
//
// Instruction texts ("PHP=", "SQL=") are the server's business: their first "@" part is never read, shown or sent.

// A source the server supplies: it holds "@" and splits at "@" into three or more parts, or it is an instruction
// text. A profile list of three parts counts too (its choices still come from the profile).
bool fonteServidor(const platform::Value &texto);
// The text begins with "PHP=" or "SQL=".
bool instrucao(const QString &texto);
// The names between "[custom(" and ")]", in order, as written (empty names included).
QStringList referencias(const QString &texto);

// The choices of a field, as the form hands them to a combo box, check list or radio list. `tipo` is the kind the
// field is treated as (a check list, "8", leaves out the inline choices with an empty label); `resposta` is the server's value
// for the field or null; with `linhas` the rows themselves are answered instead of choices (an "@" source only).
// Always a list, empty when the source gives nothing:
//  - an inline list: labels of `valorescombo` and data of `resultadoscombo` split at ";", counted only when both
//    have as many items; a data value with "@" after its first character carries a colour (the text up to the
//    second "@", six hexadecimal digits);
//  - an "@" source: rows from the profile path its first part names ("inf_" and one to three members joined by
//    "."), else from the reply (a list; its `valorescombo` list; its `dados` list when it carries a truthy
//    `retornarTodos`); the second part names the label member, the third the data member, the fifth the colour;
//  - an instruction text ("PHP=", "SQL="): never an inline list; with "@" its rows come from the reply and its
//    later parts name the members as for any "@" source; without "@" it gives nothing.
platform::Value valores(const platform::Value &campo, const QString &tipo, const platform::Value &resposta,
                        bool linhas = false);
// The choices the definition gives by itself (no reply), for the field's own kind.
platform::Value daFonte(const platform::Value &campo);
// The colour choices of a colour field: "label,RRGGBB" items joined by ";", as rows {label, data, color}.
platform::Value cores(const platform::Value &valorescombo);

} // namespace comum::formularios::escolhas
