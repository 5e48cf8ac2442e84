// Reads arbitrary bytes as the answers of the HTTP tunnel: an /open answer, then /send and /idle answers, each
// with a two-byte length before it. A session id taken must be a plain token; the bytes the answers carry go
// through the client's handshake and message session without harm.
#include "platform/wire/RtmpHandshake.h"
#include "platform/wire/RtmpSession.h"
#include "platform/wire/RtmptTransport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    qsizetype pos = 0;
    const auto nextAnswer = [&input, &pos]() -> QByteArrayView {
        if (input.size() - pos < 2)
            return {};
        const qsizetype length
            = qMin<qsizetype>((quint8(input[pos]) << 8) | quint8(input[pos + 1]), input.size() - pos - 2);
        const QByteArrayView answer = input.sliced(pos + 2, length);
        pos += 2 + length;
        return answer;
    };

    const auto session = platform::RtmptTransport::parseOpenReply(nextAnswer());
    if (!session)
        return 0;
    for (const QChar c : session.value()) {
        if (!(c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.') || c.unicode() > 0x7F)
            abort();
    }
    if (session.value() == QLatin1StringView(".") || session.value() == QLatin1StringView(".."))
        abort();

    platform::RtmpHandshake handshake(platform::RtmpHandshake::Role::Client);
    platform::RtmpSession messages(platform::RtmpChunkReader::Limits{64 * 1024, 128 * 1024});
    while (pos < input.size()) {
        const auto answer = platform::RtmptTransport::parsePollReply(nextAnswer());
        if (!answer)
            break;
        QByteArrayView rest = answer.value().data;
        if (!handshake.done()) {
            QByteArray c2;
            const qsizetype used = handshake.feed(rest, c2);
            if (used < 0)
                break;
            rest = rest.sliced(used);
        }
        if (!rest.isEmpty() && !messages.receive(rest))
            break;
    }
    return 0;
}
