// Reads arbitrary bytes as AMF0. What reads must write back, and what we write must read again to the same bytes.
#include "platform/wire/Amf0Reader.h"
#include "platform/wire/Amf0Writer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    platform::Amf0Reader reader(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (int i = 0; i < 4 && !reader.atEnd(); ++i) {
        auto value = reader.readValue();
        if (!value.ok())
            break;
        // Some values read cannot be written (an empty or overlong member name): writing may refuse.
        auto bytes = platform::encodeAmf0(value.value());
        if (!bytes.ok())
            continue;
        auto again = platform::decodeAmf0(bytes.value());
        if (!again.ok())
            abort();
        auto bytesAgain = platform::encodeAmf0(again.value());
        if (!bytesAgain.ok() || bytesAgain.value() != bytes.value())
            abort();
    }
    return 0;
}
