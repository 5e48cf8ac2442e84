#include "platform/wire/Deflate.h"

#include <QScopeGuard>
#include <QtGlobal>

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

constexpr int RawWindowBits = -15; // negative: raw stream, no header and no checksum
constexpr qsizetype MaxChunk = std::numeric_limits<uInt>::max(); // zlib counts in uInt

uInt chunk(qsizetype available)
{
    return uInt(std::min(available, MaxChunk));
}

// The output buffer starts near the usual size of an inflated reply and doubles, so a large reply costs a few
// reallocations rather than one per block.
constexpr qsizetype InitialRatio = 4;
constexpr qsizetype InitialMinimum = 4096;

} // namespace

QByteArray Deflate::deflateRaw(QByteArrayView data, int level, qsizetype tailRoom)
{
    z_stream z{};
    if (deflateInit2(&z, std::clamp(level, -1, 9), Z_DEFLATED, RawWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        qBadAlloc(); // with valid parameters, zlib fails only when memory runs out

    // deflateBound() is enough for the whole stream in one call.
    QByteArray out(qsizetype(deflateBound(&z, uLong(data.size()))) + std::max<qsizetype>(tailRoom, 0),
                   Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    qsizetype inLeft = data.size();
    int ret = Z_OK;
    while (ret != Z_STREAM_END) {
        const qsizetype written = reinterpret_cast<char *>(z.next_out) - out.data();
        z.avail_out = chunk(out.size() - written);
        if (z.avail_in == 0 && inLeft > 0) {
            z.avail_in = chunk(inLeft);
            inLeft -= z.avail_in;
        }
        ret = deflate(&z, inLeft == 0 ? Z_FINISH : Z_NO_FLUSH);
        Q_ASSERT(ret == Z_OK || ret == Z_STREAM_END || ret == Z_BUF_ERROR);
    }
    out.truncate(reinterpret_cast<char *>(z.next_out) - out.data());
    deflateEnd(&z);
    return out;
}

Result<QByteArray> Deflate::inflateRaw(QByteArrayView data, qint64 cap)
{
    using R = Result<QByteArray>;
    // One byte past the cap is room enough to tell "exactly cap bytes" from "more than cap bytes".
    const qsizetype limit = qsizetype(std::clamp<qint64>(cap, 0, std::numeric_limits<qsizetype>::max() / 2)) + 1;

    z_stream z{};
    if (inflateInit2(&z, RawWindowBits) != Z_OK)
        return R::failure(QStringLiteral("out of memory for inflating"));
    const auto end = qScopeGuard([&z] { inflateEnd(&z); });

    const qsizetype guess = data.size() < limit / InitialRatio ? data.size() * InitialRatio : limit;
    QByteArray out(std::min(limit, std::max(guess, InitialMinimum)), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    qsizetype inLeft = data.size();
    const auto written = [&] {
        return qsizetype(reinterpret_cast<char *>(z.next_out) - out.data());
    };

    for (;;) {
        if (written() == out.size()) {
            if (out.size() == limit)
                break;
            const qsizetype done = written();
            out.resize(std::min(limit, out.size() * 2));
            z.next_out = reinterpret_cast<Bytef *>(out.data()) + done;
        }
        z.avail_out = chunk(out.size() - written());
        if (z.avail_in == 0 && inLeft > 0) {
            z.avail_in = chunk(inLeft);
            inLeft -= z.avail_in;
        }
        const int ret = inflate(&z, Z_NO_FLUSH);
        if (ret == Z_STREAM_END)
            break;
        if (ret == Z_DATA_ERROR || ret == Z_NEED_DICT)
            return R::failure(QStringLiteral("the compressed data is damaged (%1)")
                                  .arg(QString::fromLatin1(z.msg ? z.msg : "bad stream")));
        if (ret != Z_OK && ret != Z_BUF_ERROR)
            return R::failure(QStringLiteral("out of memory for inflating"));
        // No input left and room left over: the stream stopped before its last block.
        if (z.avail_in == 0 && inLeft == 0 && z.avail_out > 0)
            return R::failure(QStringLiteral("the compressed data ends early"));
    }
    if (written() == limit)
        return R::failure(QStringLiteral("the inflated data is larger than %1 bytes").arg(limit - 1));
    if (z.avail_in > 0 || inLeft > 0)
        return R::failure(QStringLiteral("the compressed data has bytes after its end"));
    out.truncate(written());
    return out;
}

} // namespace platform
