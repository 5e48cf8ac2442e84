#pragma once

#include "platform/wire/Result.h"

#include <QByteArray>
#include <QByteArrayView>

namespace platform {

// Raw DEFLATE streams (no zlib header, no checksum), as the gateway's envelope and the socket chat carry them.
class Deflate
{
public:
    static constexpr int DefaultLevel = -1; // zlib's default, level 6

    // Compresses at the given zlib level (-1, 0 to 9). tailRoom bytes are kept free past the end of the result,
    // so that a caller who appends that much (a cipher's padding) does not make the buffer move.
    static QByteArray deflateRaw(QByteArrayView data, int level = DefaultLevel, qsizetype tailRoom = 0);

    // Inflates one whole stream. Fails on damaged data, a stream that ends early, bytes after the end of the
    // stream, or output of more than cap bytes (checked while inflating, so a small input cannot exhaust memory).
    static Result<QByteArray> inflateRaw(QByteArrayView data, qint64 cap);
};

} // namespace platform
