#pragma once

#include "platform/wire/RtmpMessage.h"

#include <QByteArray>

#include <unordered_map>
#include <vector>

namespace platform {

// Cuts outgoing messages into chunks. Each chunk stream remembers the header it sent last, so a message that
// repeats its predecessor's stream, length, type or timestamp step gets the shorter header forms, as peers expect
// of a sender; timestamps past 24 bits go out as extended timestamps, on every chunk of their message.
class RtmpChunkWriter
{
public:
    quint32 chunkSize() const { return m_chunkSize; }
    // Applies to the chunks written from now on: send the peer the chunk size message first.
    void setChunkSize(quint32 size) { m_chunkSize = qBound(quint32(1), size, rtmp::MaxChunkSize); }

    // Appends the message's chunks to `out`.
    void write(const RtmpMessage &message, QByteArray &out);
    // Appends the chunks of several messages taken in turns, one chunk of each at a time; each message must be on
    // a chunk stream of its own.
    void writeInterleaved(const std::vector<RtmpMessage> &messages, QByteArray &out);

    void reset();

private:
    struct Stream
    {
        bool known = false;
        quint32 timestamp = 0;
        quint32 field = 0;
        quint32 length = 0;
        quint32 streamId = 0;
        quint8 type = 0;
        bool extended = false;
    };

    void writeFirstHeader(const RtmpMessage &message, QByteArray &out);
    void writeBasicHeader(int format, quint32 csid, QByteArray &out);
    // The next chunk of `message` from `offset`, header included; answers the new offset.
    qsizetype writeChunk(const RtmpMessage &message, qsizetype offset, QByteArray &out);

    quint32 m_chunkSize = rtmp::DefaultChunkSize;
    std::unordered_map<quint32, Stream> m_streams;
};

} // namespace platform
