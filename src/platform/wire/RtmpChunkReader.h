#pragma once

#include "platform/wire/RtmpMessage.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <unordered_map>

namespace platform {

// Reassembles the messages of an incoming chunk stream, fed in pieces as they arrive from the network.
//
// Every chunk stream keeps the header fields its chunks leave out (type 1 to 3 headers) and the part of its message
// received so far, so messages of several chunk streams may arrive interleaved chunk by chunk. Extended timestamps,
// the two- and three-byte forms of chunk stream ids, the peer's chunk size changes and aborted messages are handled
// here, in order, since a chunk size change governs the very next chunk.
//
// Hostile input ends in a failure, never in unbounded memory: a chunk size of 0 or past 31 bits, a message over
// the length limit, messages in progress together past the buffer limit, a chunk that continues a chunk stream
// that never began. After a failure the reader reads nothing more until reset().
class RtmpChunkReader
{
public:
    struct Limits
    {
        quint32 maxMessageLength = 4u << 20;
        // All messages in progress together, by their announced lengths.
        quint64 maxBuffered = 8u << 20;
    };

    // Gets each complete message; answers false to stop reading (it must when it reset the reader).
    using Deliver = std::function<bool(RtmpMessage &&message)>;

    explicit RtmpChunkReader(Limits limits);
    RtmpChunkReader()
        : RtmpChunkReader(Limits{})
    { }

    // Reads all of `data`, handing over the messages it completes. False after a failure (see error()) or when
    // `deliver` asked to stop.
    bool feed(QByteArrayView data, const Deliver &deliver);

    bool failed() const { return !m_error.isEmpty(); }
    const QString &error() const { return m_error; }
    quint32 chunkSize() const { return m_chunkSize; }
    // Bytes read since the start or the last reset().
    quint64 bytesRead() const { return m_offset; }
    // Back to the state of a new connection.
    void reset();
    void setLimits(Limits limits) { m_limits = limits; }

private:
    struct Stream
    {
        quint32 timestamp = 0; // of the message begun last
        quint32 field = 0; // the last timestamp field: absolute after type 0, a delta after types 1 and 2
        quint32 length = 0;
        quint32 streamId = 0;
        quint8 type = 0;
        bool extended = false; // the last header carried an extended timestamp
        bool inMessage = false;
        QByteArray partial;
    };
    static constexpr int MaxHeaderSize = 3 + 11 + 4;

    // Reads one chunk header from p; answers the bytes it took, 0 when more are needed, -1 on a failure.
    int parseHeader(const uchar *p, qsizetype available);
    bool beginMessage(quint32 csid, Stream &s);
    bool complete(Stream &s, quint32 csid, const Deliver &deliver);
    bool fail(const QString &why);

    Limits m_limits;
    quint32 m_chunkSize = rtmp::DefaultChunkSize;
    std::unordered_map<quint32, Stream> m_streams;
    Stream *m_current = nullptr; // the chunk whose payload is being read
    quint32 m_currentId = 0;
    quint32 m_chunkLeft = 0;
    quint64 m_buffered = 0;
    quint64 m_offset = 0;
    uchar m_header[MaxHeaderSize];
    int m_headerLength = 0;
    QString m_error;
};

} // namespace platform
