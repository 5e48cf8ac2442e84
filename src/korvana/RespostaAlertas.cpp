#include "korvana/RespostaAlertas.h"

namespace korvana {

using platform::Value;

bool RespostaAlertas::alertasVazios(const Value &data)
{
    return data[u"alertas"][u"vazio"].looseEquals(Value(true));
}

bool RespostaAlertas::respostaVazia(const Value &data)
{
    return data[u"vazio"].looseEquals(Value(true));
}

bool RespostaAlertas::nunca(const Value &)
{
    return false;
}

RespostaAlertas::Abertura RespostaAlertas::le(const Value &data, bool (*semAlertas)(const Value &data))
{
    if (!semAlertas || semAlertas(data))
        return {.menu = true, .alertas = {}};
    return {.menu = false, .alertas = data[u"alertas"]};
}

} // namespace korvana
