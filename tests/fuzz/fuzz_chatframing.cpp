// Feeds arbitrary bytes to the socket chat's framer twice: in one chunk, and in chunks whose sizes the input's first
// bytes choose. However the text is cut, the frames must be the same, and the text kept waiting never passes the cap.
#include "platform/wire/ChatStreamFramer.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <cstdlib>

using platform::ChatFrame;
using platform::ChatStreamFramer;

namespace {

// Small caps, so that the overflow and the inflate limit are reached often.
constexpr qsizetype PendingCap = 4096;
constexpr qint64 InflateCap = 1 << 20;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

struct Seen
{
    ChatFrame::Kind kind;
    QByteArray object;
    QString error;
    bool operator==(const Seen &) const = default;
};

void drain(ChatStreamFramer &framer, QList<Seen> &out)
{
    while (const ChatFrame frame = framer.next()) {
        require(frame.kind != ChatFrame::Kind::Object || frame.object.isRecord());
        // The overflow's text tells how much had come, which depends on the chunks.
        out.append(
            Seen{frame.kind, frame.object.toJson(), frame.kind == ChatFrame::Kind::Overflow ? QString() : frame.error});
    }
    require(framer.pendingSize() <= PendingCap);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // First byte: how many chunk sizes follow (up to 15); each size byte is a chunk of 1 to 256 bytes, the last
    // one repeating.
    const size_t count = std::min<size_t>(data[0] & 0x0F, size - 1);
    QList<qsizetype> sizes;
    for (size_t i = 0; i < count; ++i)
        sizes.append(qsizetype(data[1 + i]) + 1);
    const QByteArrayView stream(reinterpret_cast<const char *>(data + 1 + count), qsizetype(size - 1 - count));

    QList<Seen> whole;
    ChatStreamFramer one(PendingCap, InflateCap);
    one.feed(stream);
    drain(one, whole);

    QList<Seen> cut;
    ChatStreamFramer many(PendingCap, InflateCap);
    for (qsizetype at = 0, i = 0; at < stream.size(); ++i) {
        const qsizetype n = std::min(sizes.isEmpty() ? 1 : sizes.value(i, sizes.last()), stream.size() - at);
        many.feed(stream.sliced(at, n));
        drain(many, cut);
        at += n;
    }
    require(cut == whole);
    require(one.pendingSize() == many.pendingSize());
    return 0;
}
