#pragma once

#include "platform/wire/Result.h"

#include <QByteArray>
#include <QByteArrayView>

#include <nettle/des.h>

#include <array>

namespace platform {

// Single DES in ECB mode with PKCS#5 padding, as the gateway's envelope uses it.
//
// The key is any 8 bytes: the parity bits are ignored and weak keys are accepted, since the key is whatever the
// server was given and refusing one it accepts would only break the link.
class Des
{
public:
    static constexpr qsizetype BlockSize = DES_BLOCK_SIZE;
    using Key = std::array<quint8, DES_KEY_SIZE>;

    explicit Des(const Key &key);

    // Pads (1 to 8 bytes, a whole block when the length is already a multiple of 8) and enciphers in place: pass
    // the buffer by move to avoid a copy. The result is always a multiple of 8 bytes long and never empty.
    QByteArray encrypt(QByteArray plain) const;

    // Deciphers and removes the padding. Fails when the data is empty, not a whole number of blocks, or its last
    // block does not end in a valid pad.
    Result<QByteArray> decrypt(QByteArrayView cipher) const;

private:
    des_ctx m_ctx;
};

} // namespace platform
