#include "platform/wire/RtmpChunkReader.h"

#include <QtEndian>

#include <cstring>

namespace platform {

namespace {

quint32 be24(const uchar *p)
{
    return (quint32(p[0]) << 16) | (quint32(p[1]) << 8) | quint32(p[2]);
}

} // namespace

RtmpChunkReader::RtmpChunkReader(Limits limits)
    : m_limits(limits)
{ }

void RtmpChunkReader::reset()
{
    m_chunkSize = rtmp::DefaultChunkSize;
    m_streams.clear();
    m_current = nullptr;
    m_currentId = 0;
    m_chunkLeft = 0;
    m_buffered = 0;
    m_offset = 0;
    m_headerLength = 0;
    m_error.clear();
}

bool RtmpChunkReader::fail(const QString &why)
{
    if (m_error.isEmpty())
        m_error = QStringLiteral("invalid chunk stream near byte %1: %2").arg(m_offset).arg(why);
    m_chunkLeft = 0;
    m_current = nullptr;
    return false;
}

int RtmpChunkReader::parseHeader(const uchar *p, qsizetype available)
{
    static constexpr int MessageHeaderSize[4] = {11, 7, 3, 0};
    if (available < 1)
        return 0;
    const int format = p[0] >> 6;
    quint32 csid = p[0] & 0x3F;
    int pos = 1;
    if (csid == 0) {
        if (available < 2)
            return 0;
        csid = 64 + p[1];
        pos = 2;
    } else if (csid == 1) {
        if (available < 3)
            return 0;
        csid = 64 + p[1] + 256 * quint32(p[2]);
        pos = 3;
    }
    if (available < pos + MessageHeaderSize[format])
        return 0;

    Stream *s = (m_current && m_currentId == csid) ? m_current : nullptr;
    if (!s) {
        const auto it = m_streams.find(csid);
        if (it != m_streams.end())
            s = &it->second;
    }
    if (format != 0 && !s) {
        fail(QStringLiteral("chunk stream %1 continues a header it never had").arg(csid));
        return -1;
    }

    const uchar *h = p + pos;
    const bool extended = format < 3 ? be24(h) == rtmp::ExtendedTimestampMark : s->extended;
    const int size = pos + MessageHeaderSize[format] + (extended ? 4 : 0);
    if (available < size)
        return 0;
    quint32 field = format < 3 ? be24(h) : 0;
    if (extended)
        field = qFromBigEndian<quint32>(p + pos + MessageHeaderSize[format]);

    if (format == 3 && s->inMessage) {
        // The next chunk of the message under way; a repeated extended timestamp changes nothing.
    } else {
        if (s && s->inMessage) {
            fail(QStringLiteral("a new message began on chunk stream %1 before the last one ended").arg(csid));
            return -1;
        }
        if (!s)
            s = &m_streams[csid];
        switch (format) {
        case 0:
            s->length = be24(h + 3);
            s->type = h[6];
            s->streamId = qFromLittleEndian<quint32>(h + 7);
            s->field = field;
            s->timestamp = field;
            break;
        case 1:
            s->length = be24(h + 3);
            s->type = h[6];
            s->field = field;
            s->timestamp += field;
            break;
        case 2:
            s->field = field;
            s->timestamp += field;
            break;
        default: // a new message just like the last one, one more step of the same delta on
            s->timestamp += s->field;
            break;
        }
        if (format < 3)
            s->extended = extended;
        if (!beginMessage(csid, *s))
            return -1;
    }
    m_current = s;
    m_currentId = csid;
    m_chunkLeft = qMin(m_chunkSize, s->length - quint32(s->partial.size()));
    return size;
}

bool RtmpChunkReader::beginMessage(quint32 csid, Stream &s)
{
    if (s.length > m_limits.maxMessageLength)
        return fail(QStringLiteral("a message of %1 bytes on chunk stream %2 is over the limit of %3")
                        .arg(s.length)
                        .arg(csid)
                        .arg(m_limits.maxMessageLength));
    if (m_buffered + s.length > m_limits.maxBuffered)
        return fail(QStringLiteral("messages in progress would hold more than %1 bytes").arg(m_limits.maxBuffered));
    m_buffered += s.length;
    s.inMessage = true;
    s.partial = QByteArray();
    s.partial.reserve(qsizetype(s.length));
    return true;
}

bool RtmpChunkReader::complete(Stream &s, quint32 csid, const Deliver &deliver)
{
    RtmpMessage message;
    message.chunkStreamId = csid;
    message.type = s.type;
    message.streamId = s.streamId;
    message.timestamp = s.timestamp;
    message.payload = std::move(s.partial);
    s.partial = QByteArray();
    s.inMessage = false;
    m_buffered -= s.length;
    m_current = nullptr;

    // Control messages that govern the chunk stream itself take effect before the next chunk is read.
    if (message.type == rtmp::SetChunkSize) {
        if (message.payload.size() < 4)
            return fail(QStringLiteral("a chunk size message of %1 bytes").arg(message.payload.size()));
        const quint32 size = qFromBigEndian<quint32>(message.payload.constData());
        if (size == 0 || size > rtmp::MaxChunkSize)
            return fail(QStringLiteral("chunk size %1 is out of range").arg(size));
        m_chunkSize = size;
    } else if (message.type == rtmp::AbortMessage) {
        if (message.payload.size() < 4)
            return fail(QStringLiteral("an abort message of %1 bytes").arg(message.payload.size()));
        const auto it = m_streams.find(qFromBigEndian<quint32>(message.payload.constData()));
        if (it != m_streams.end() && it->second.inMessage) {
            m_buffered -= it->second.length;
            it->second.inMessage = false;
            it->second.partial = QByteArray();
        }
    }
    return deliver(std::move(message));
}

bool RtmpChunkReader::feed(QByteArrayView data, const Deliver &deliver)
{
    if (failed())
        return false;
    const uchar *p = reinterpret_cast<const uchar *>(data.data());
    const qsizetype end = data.size();
    qsizetype pos = 0;
    while (pos < end) {
        if (m_chunkLeft > 0) {
            const quint32 take = quint32(qMin<qsizetype>(m_chunkLeft, end - pos));
            m_current->partial.append(reinterpret_cast<const char *>(p + pos), take);
            pos += take;
            m_offset += take;
            m_chunkLeft -= take;
            if (m_chunkLeft == 0 && quint32(m_current->partial.size()) == m_current->length) {
                if (!complete(*m_current, m_currentId, deliver))
                    return false;
            }
            continue;
        }

        if (m_headerLength == 0 && end - pos >= MaxHeaderSize) {
            const int used = parseHeader(p + pos, end - pos);
            if (used < 0)
                return false;
            pos += used;
            m_offset += quint64(used);
        } else {
            // A header split across two pieces of input: gather it in m_header.
            const int take = int(qMin<qsizetype>(MaxHeaderSize - m_headerLength, end - pos));
            std::memcpy(m_header + m_headerLength, p + pos, size_t(take));
            const int used = parseHeader(m_header, m_headerLength + take);
            if (used < 0)
                return false;
            const int fresh = used == 0 ? take : used - m_headerLength;
            pos += fresh;
            m_offset += quint64(fresh);
            m_headerLength = used == 0 ? m_headerLength + take : 0;
            if (used == 0)
                continue;
        }
        if (m_chunkLeft == 0 && !complete(*m_current, m_currentId, deliver)) // a message of no bytes
            return false;
    }
    return true;
}

} // namespace platform
