#pragma once

#include "platform/wire/Des.h"
#include "platform/wire/GatewayKey.h"
#include "platform/wire/Result.h"
#include "platform/wire/Value.h"

#include <QByteArray>
#include <QByteArrayView>

namespace platform {

// The gateway's envelope: a request or reply is JSON text in UTF-8, compressed as a raw DEFLATE stream and
// enciphered with DES-ECB and PKCS#5 padding under the key shared with the server. Unsealing reverses each step
// and ends in a clear failure at the first one that does not hold; the inflated size is capped.
class Envelope
{
public:
    static constexpr int CompressionLevel = -1; // zlib's default

    Envelope(const GatewayKey &key, qint64 inflateCap);
    // The key and the inflate cap from the settings. Fails when the key setting is not valid, so that a caller
    // can refuse every request cleanly instead of sending under a wrong key.
    static Result<Envelope> fromSettings();

    QByteArray seal(const Value &request) const;
    QByteArray sealText(QByteArrayView json) const;

    // The JSON text inside, checked to be UTF-8 (not parsed).
    Result<QByteArray> unsealText(QByteArrayView sealed) const;
    // The parsed JSON value inside.
    Result<Value> unseal(QByteArrayView sealed) const;

    qint64 inflateCap() const { return m_inflateCap; }

private:
    Result<QByteArray> open(QByteArrayView sealed) const;

    Des m_des;
    qint64 m_inflateCap;
};

} // namespace platform
