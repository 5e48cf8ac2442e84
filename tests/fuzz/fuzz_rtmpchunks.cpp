// Reads arbitrary bytes as an incoming chunk stream. Whole or in pieces, the reader must hand over the same
// messages and stop at the same failure; the session on top must take any of it without harm.
#include "platform/wire/RtmpChunkReader.h"
#include "platform/wire/RtmpSession.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr platform::RtmpChunkReader::Limits Limits{64 * 1024, 128 * 1024};

std::vector<platform::RtmpMessage> readIn(QByteArrayView data, qsizetype piece, QString &error)
{
    platform::RtmpChunkReader reader(Limits);
    std::vector<platform::RtmpMessage> out;
    const auto deliver = [&out](platform::RtmpMessage &&m) {
        out.push_back(std::move(m));
        return true;
    };
    for (qsizetype pos = 0; pos < data.size(); pos += piece) {
        if (!reader.feed(data.sliced(pos, qMin(piece, data.size() - pos)), deliver))
            break;
    }
    error = reader.error();
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const qsizetype piece = data[0] ? data[0] : 1;
    const QByteArrayView stream(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    QString wholeError;
    QString pieceError;
    const auto whole = readIn(stream, qMax<qsizetype>(1, stream.size()), wholeError);
    const auto pieces = readIn(stream, piece, pieceError);
    if (whole.size() != pieces.size() || wholeError.isEmpty() != pieceError.isEmpty())
        abort();
    for (size_t i = 0; i < whole.size(); ++i) {
        const platform::RtmpMessage &a = whole[i];
        const platform::RtmpMessage &b = pieces[i];
        if (a.chunkStreamId != b.chunkStreamId || a.type != b.type || a.streamId != b.streamId
            || a.timestamp != b.timestamp || a.payload != b.payload)
            abort();
    }

    platform::RtmpSession session(Limits);
    int commands = 0;
    session.onCommand = [&commands](platform::RtmpCommand &&, const platform::RtmpMessage &) {
        ++commands;
        return true;
    };
    for (qsizetype pos = 0; pos < stream.size(); pos += piece) {
        if (!session.receive(stream.sliced(pos, qMin(piece, stream.size() - pos))))
            break;
    }
    // What the session answers is bounded by what it read: acknowledgements, pings and window sizes.
    if (session.takeOutput().size() > 64 + 32 * stream.size())
        abort();
    return 0;
}
