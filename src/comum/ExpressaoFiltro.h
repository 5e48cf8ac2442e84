#pragma once

#include "platform/wire/Value.h"

#include <QString>

namespace comum {

// A check-list filter's value: "" for no condition, or an operator letter and the wanted values, all joined by ";"
// ("O;1;2"). "O" wants any of the values, "E" all of them (on a multi-valued field), "D" none of them. Values are
// listed in the order of the choice list and never hold ";". No record's code is -1, so "O;-1" matches none.
namespace ExpressaoFiltro {

// Whether a listed value stands for a record's value: equal texts do; a number (or a flag, as 1 or 0) is matched
// by a text that reads as that number, the empty text reading as 0. A missing value matches nothing.
bool corresponde(const QString &listado, const platform::Value &valor);

// The expression with its any-of list spelled out against every value the field may take (`origem`, records
// holding their value under `nomecampo`, in list order): "" lists every value, a none-of expression the values it
// leaves; any-of and all-of expressions stay as they are. An expression that lists nothing becomes "O;-1".
QString expandir(const QString &expressao, const platform::Value &origem, const QString &nomecampo);

} // namespace ExpressaoFiltro

// The evaluator of filter expressions on the device.
class CheckList
{
public:
    CheckList() = delete;

    // Whether the record passes the expression on its field `campo`. "" and a text without ";" pass every record;
    // an unknown letter fails every record.
    static bool getFiltroResultado(const platform::Value &registro, const QString &campo, const QString &expressao);
};

} // namespace comum
