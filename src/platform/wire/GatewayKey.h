#pragma once

#include "platform/wire/Des.h"
#include "platform/wire/Result.h"

#include <QStringView>

namespace platform {

// The 8-byte key of the gateway envelope, shared with the server. It is given as the base64 text of a deployment
// setting and checked once, when it is read: a text that is not strict base64 of exactly 8 bytes is refused.
// The key is never logged, and no error text quotes it.
class GatewayKey
{
public:
    static Result<GatewayKey> fromText(QStringView base64Text);
    // The KORVANA_GATEWAY_KEY setting (the build's value or the environment's).
    static Result<GatewayKey> fromSettings();

    const Des::Key &bytes() const { return m_bytes; }

private:
    explicit GatewayKey(const Des::Key &bytes)
        : m_bytes(bytes)
    { }
    Des::Key m_bytes;
};

} // namespace platform
