// The chat roster built from what a chat transport reports and the installed profile, then marked with a queue of
// unread messages; every entry kept names a co-worker of the profile, in name order.
#include "korvana/ChatRoster.h"
#include "platform/wire/Value.h"

#include <cstdint>
#include <cstdlib>

using korvana::ChatRoster;
using platform::Value;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto lido = Value::fromJson(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!lido || !lido.value().isRecord())
        return 0;
    const Value entrada = lido.value();
    Value operadores = entrada["operadores"];
    for (const bool transporte : {true, false}) {
        Value roster = ChatRoster::monta(operadores, entrada["perfil"], entrada["codusuario"], transporte);
        for (qsizetype i = 1; i < roster.size(); ++i) {
            if (roster.at(i)["nomeSort"].toText() < roster.at(i - 1)["nomeSort"].toText())
                std::abort();
        }
        ChatRoster::marcaMensagensNovas(entrada["fila"], roster);
    }
    return 0;
}
