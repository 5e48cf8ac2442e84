#include "platform/wire/GatewayKey.h"

#include "platform/wire/Base64.h"
#include "platform/wire/Settings.h"

#include <algorithm>

namespace platform {

Result<GatewayKey> GatewayKey::fromText(QStringView base64Text)
{
    const Result<QByteArray> decoded = Base64::decodeStrict(base64Text);
    if (!decoded)
        return Result<GatewayKey>::failure(QStringLiteral("the gateway key is not valid base64"));
    const QByteArray &bytes = decoded.value();
    Des::Key key{};
    if (bytes.size() != qsizetype(key.size()))
        return Result<GatewayKey>::failure(QStringLiteral("the gateway key does not decode to 8 bytes"));
    std::copy(bytes.cbegin(), bytes.cend(), key.begin());
    return GatewayKey(key);
}

Result<GatewayKey> GatewayKey::fromSettings()
{
    return fromText(settings::gatewayKeyText());
}

} // namespace platform
