// Reading arbitrary bytes as JSON: each ends in a value or a clear failure, and what is read writes back to text
// that reads as the same value.
#include "platform/wire/Value.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

using platform::Value;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto read = Value::fromJson(bytes);
    if (!read)
        return 0;
    const QByteArray written = read.value().toJson();
    const auto again = Value::fromJson(written);
    if (!again || again.value().toJson() != written)
        std::abort();
    return 0;
}
