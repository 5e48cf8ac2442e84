#include "platform/wire/Des.h"

namespace platform {

Des::Des(const Key &key)
{
    // nettle computes the schedule for every key and only reports weak ones through the return value (parity is
    // not checked at all); the key is the server's to choose, so the report is ignored.
    (void)des_set_key(&m_ctx, key.data());
}

QByteArray Des::encrypt(QByteArray plain) const
{
    const qsizetype pad = BlockSize - plain.size() % BlockSize;
    plain.append(pad, char(pad));
    auto *bytes = reinterpret_cast<uint8_t *>(plain.data());
    des_encrypt(&m_ctx, size_t(plain.size()), bytes, bytes);
    return plain;
}

Result<QByteArray> Des::decrypt(QByteArrayView cipher) const
{
    if (cipher.isEmpty())
        return Result<QByteArray>::failure(QStringLiteral("the enciphered data is empty"));
    if (cipher.size() % BlockSize != 0)
        return Result<QByteArray>::failure(
            QStringLiteral("the enciphered data (%1 bytes) is not a whole number of 8-byte blocks").arg(cipher.size()));

    QByteArray plain(cipher.size(), Qt::Uninitialized);
    des_decrypt(&m_ctx, size_t(cipher.size()), reinterpret_cast<uint8_t *>(plain.data()),
                reinterpret_cast<const uint8_t *>(cipher.data()));

    const auto *end = reinterpret_cast<const quint8 *>(plain.constData()) + plain.size();
    const quint8 pad = end[-1];
    bool padOk = pad >= 1 && pad <= BlockSize;
    for (int i = 2; padOk && i <= pad; ++i)
        padOk = end[-i] == pad;
    if (!padOk)
        return Result<QByteArray>::failure(QStringLiteral("the enciphered data has a bad padding (wrong key?)"));
    plain.truncate(plain.size() - pad);
    return plain;
}

} // namespace platform
