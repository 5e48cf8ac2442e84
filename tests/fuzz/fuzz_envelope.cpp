// Unsealing and inflating arbitrary bytes: each ends in a value or a clear failure, never a crash or runaway memory.
#include "platform/wire/Deflate.h"
#include "platform/wire/Des.h"
#include "platform/wire/Envelope.h"
#include "platform/wire/GatewayKey.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

using platform::Deflate;
using platform::Des;
using platform::Envelope;
using platform::GatewayKey;

namespace {

// Small enough that inflating stays quick, and often reached, so the cap's path is exercised.
constexpr qint64 Cap = 1 << 20;

const GatewayKey &developmentKey()
{
    static const GatewayKey key = GatewayKey::fromText(u"a29ydmFuYTE=").value();
    return key;
}

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Envelope envelope(developmentKey(), Cap);
    static const Des des(developmentKey().bytes());
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // The bytes as a sealed reply.
    (void)envelope.unseal(bytes);

    // The bytes as the compressed layer: straight to the inflater, and behind a valid cipher layer so that the
    // inflater, the UTF-8 check and the JSON reader see them through the whole unsealing path.
    const auto inflated = Deflate::inflateRaw(bytes, Cap);
    const QByteArray enciphered = des.encrypt(bytes.toByteArray());
    const auto text = envelope.unsealText(enciphered);
    require(text.ok() == (inflated.ok() && QByteArrayView(inflated.value()).isValidUtf8()));
    if (text) {
        require(text.value() == inflated.value());
        (void)envelope.unseal(enciphered);
    }

    // The bytes as the text to seal: what goes in comes back out, when it is UTF-8 and under the cap.
    const auto back = envelope.unsealText(envelope.sealText(bytes));
    require(back.ok() == bytes.isValidUtf8());
    if (back)
        require(back.value() == bytes);
    return 0;
}
