#include "platform/wire/Digest.h"

#include <QByteArray>

#include <nettle/md5.h>

namespace platform {

QString Digest::md5Hex(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, size_t(bytes.size()), reinterpret_cast<const uint8_t *>(bytes.constData()));
    uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&ctx, sizeof digest, digest);
    return QString::fromLatin1(QByteArray::fromRawData(reinterpret_cast<const char *>(digest), sizeof digest).toHex());
}

} // namespace platform
