// Reads arbitrary bytes as the socket chat's XML. Decoding ends in a tree or a clear failure; a tree that can be
// written out reads back to a tree that writes the same text; each envelope found ends in an object or a failure.
#include "platform/wire/ChatEnvelope.h"
#include "platform/wire/XmlObjectCodec.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <optional>

using platform::ChatEnvelope;
using platform::Value;
using platform::XmlObjectCodec;

namespace {

// Small enough that inflating stays quick, and often reached, so the cap's path is exercised.
constexpr qint64 InflateCap = 1 << 20;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// A decoded tree written back: each top-level member as elements of its name.
std::optional<QByteArray> write(const Value &tree)
{
    QByteArray out;
    for (const platform::Member &m : tree.members()) {
        const auto part = XmlObjectCodec::encode(m.value, m.key);
        if (!part)
            return std::nullopt; // a text with a character that XML cannot carry
        out += part.value();
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView xml(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QStringList textElements{QStringLiteral("objeto")};

    const auto tree = XmlObjectCodec::decode(xml, textElements);
    if (tree) {
        require(tree.value().isRecord());
        if (const auto written = write(tree.value())) {
            const auto again = XmlObjectCodec::decode(*written, textElements);
            require(again.ok());
            const auto rewritten = write(again.value());
            require(rewritten && *rewritten == *written);
        }
    }

    const auto decoded = ChatEnvelope::xmlToObject(xml);
    require(decoded.ok() == tree.ok());
    if (decoded) {
        for (const Value &envelope : ChatEnvelope::envelopesOf(decoded.value())) {
            const auto object = ChatEnvelope::getObjeto(envelope, InflateCap);
            require(!object || object.value().isRecord());
        }
    }
    return 0;
}
