// Dates and times as the server and the user write them, read and written again by every parser of the date
// helpers; each ends, whatever the text.
#include "comum/DataHora.h"
#include "platform/wire/Value.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

using comum::DataHora;
using platform::Value;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString texto = QString::fromUtf8(bytes);
    static_cast<void>(DataHora::formatarDataStringToDataNumber(texto));
    static_cast<void>(DataHora::formatarDataStringToDataNumber(texto, QStringLiteral("-")));
    static_cast<void>(DataHora::formatarDataToDateTime(texto));
    static_cast<void>(DataHora::validaData(texto));
    for (int tipo = 0; tipo <= 12; ++tipo) {
        static_cast<void>(DataHora::formatarDateTime(texto, tipo));
        static_cast<void>(DataHora::formatarDateTimeBD(texto, tipo));
    }
    // Seconds from the server, of any kind.
    if (const auto lido = Value::fromJson(bytes)) {
        for (int tipo = 0; tipo <= 12; ++tipo)
            static_cast<void>(DataHora::formatarData(lido.value(), tipo));
        static_cast<void>(DataHora::formatarTempoDecorrido(lido.value().toInt()));
        static_cast<void>(DataHora::formatarTempoDecorrido(lido.value().toInt(), true));
    }
    return 0;
}
