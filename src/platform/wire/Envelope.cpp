#include "platform/wire/Envelope.h"

#include "platform/wire/Deflate.h"
#include "platform/wire/Settings.h"

namespace platform {

Envelope::Envelope(const GatewayKey &key, qint64 inflateCap)
    : m_des(key.bytes())
    , m_inflateCap(inflateCap)
{ }

Result<Envelope> Envelope::fromSettings()
{
    Result<GatewayKey> key = GatewayKey::fromSettings();
    if (!key)
        return key.error();
    return Envelope(key.value(), settings::inflateCap());
}

QByteArray Envelope::seal(const Value &request) const
{
    return sealText(request.toJson());
}

QByteArray Envelope::sealText(QByteArrayView json) const
{
    return m_des.encrypt(Deflate::deflateRaw(json, CompressionLevel, Des::BlockSize));
}

Result<QByteArray> Envelope::open(QByteArrayView sealed) const
{
    const Result<QByteArray> packed = m_des.decrypt(sealed);
    if (!packed)
        return packed.error();
    return Deflate::inflateRaw(packed.value(), m_inflateCap);
}

Result<QByteArray> Envelope::unsealText(QByteArrayView sealed) const
{
    Result<QByteArray> text = open(sealed);
    if (text && !QByteArrayView(text.value()).isValidUtf8())
        return Result<QByteArray>::failure(QStringLiteral("the sealed text is not UTF-8"));
    return text;
}

Result<Value> Envelope::unseal(QByteArrayView sealed) const
{
    // The JSON reader checks the UTF-8 of every string itself, and outside strings only ASCII is JSON, so no
    // separate pass over the text is needed here.
    const Result<QByteArray> text = open(sealed);
    if (!text)
        return text.error();
    Result<Value> value = Value::fromJson(text.value());
    if (!value)
        return Result<Value>::failure(QStringLiteral("the sealed text is not JSON: %1").arg(value.errorMessage()));
    return value;
}

} // namespace platform
