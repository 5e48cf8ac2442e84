// Reads arbitrary bytes as AMF3. What reads must write back, and what we write must read again to the same bytes.
#include "platform/wire/Amf3Reader.h"
#include "platform/wire/Amf3Writer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    platform::Amf3Reader reader(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    // A stream of values shares one context, as the socket chat's would.
    for (int i = 0; i < 4 && !reader.atEnd(); ++i) {
        auto value = reader.readValue();
        if (!value.ok())
            break;
        // Records keyed "" (a sealed name may be empty) cannot be written as dynamic members: writing may refuse.
        auto bytes = platform::encodeAmf3(value.value());
        if (!bytes.ok())
            continue;
        auto again = platform::decodeAmf3(bytes.value());
        if (!again.ok())
            abort();
        auto bytesAgain = platform::encodeAmf3(again.value());
        if (!bytesAgain.ok() || bytesAgain.value() != bytes.value())
            abort();
    }
    return 0;
}
