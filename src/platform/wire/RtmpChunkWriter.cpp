#include "platform/wire/RtmpChunkWriter.h"

#include "platform/wire/AmfBytes.h"

#include <QtEndian>

namespace platform {

namespace {

void appendU24(QByteArray &out, quint32 v)
{
    const char b[3] = {char(v >> 16), char(v >> 8), char(v)};
    out.append(b, 3);
}

} // namespace

void RtmpChunkWriter::reset()
{
    m_chunkSize = rtmp::DefaultChunkSize;
    m_streams.clear();
}

void RtmpChunkWriter::writeBasicHeader(int format, quint32 csid, QByteArray &out)
{
    if (csid < 64) {
        out.append(char((format << 6) | int(csid)));
    } else if (csid < 64 + 256) {
        out.append(char(format << 6));
        out.append(char(csid - 64));
    } else {
        out.append(char((format << 6) | 1));
        out.append(char((csid - 64) & 0xFF));
        out.append(char((csid - 64) >> 8));
    }
}

void RtmpChunkWriter::writeFirstHeader(const RtmpMessage &m, QByteArray &out)
{
    Q_ASSERT(m.chunkStreamId >= rtmp::MinChunkStreamId && m.chunkStreamId <= rtmp::MaxChunkStreamId);
    Q_ASSERT(quint64(m.payload.size()) <= rtmp::MaxMessageLength);
    Stream &s = m_streams[m.chunkStreamId];
    const quint32 length = quint32(m.payload.size());
    const quint32 delta = m.timestamp - s.timestamp;
    int format;
    quint32 field;
    // A timestamp that goes back, or a new message stream, needs the full header.
    if (!s.known || s.streamId != m.streamId || m.timestamp < s.timestamp) {
        format = 0;
        field = m.timestamp;
    } else if (s.length != length || s.type != m.type) {
        format = 1;
        field = delta;
    } else if (delta != s.field) {
        format = 2;
        field = delta;
    } else {
        format = 3;
        field = s.field;
    }
    writeBasicHeader(format, m.chunkStreamId, out);
    const bool extended = format < 3 ? field >= rtmp::ExtendedTimestampMark : s.extended;
    if (format < 3)
        appendU24(out, extended ? rtmp::ExtendedTimestampMark : field);
    if (format < 2) {
        appendU24(out, length);
        out.append(char(m.type));
    }
    if (format == 0) {
        char id[4];
        qToLittleEndian(m.streamId, id);
        out.append(id, 4);
    }
    if (extended)
        amfAppendU32(out, field);

    s.known = true;
    s.timestamp = m.timestamp;
    s.field = field;
    s.length = length;
    s.streamId = m.streamId;
    s.type = m.type;
    s.extended = extended;
}

qsizetype RtmpChunkWriter::writeChunk(const RtmpMessage &m, qsizetype offset, QByteArray &out)
{
    if (offset == 0) {
        writeFirstHeader(m, out);
    } else {
        writeBasicHeader(3, m.chunkStreamId, out);
        const Stream &s = m_streams[m.chunkStreamId];
        if (s.extended)
            amfAppendU32(out, s.field);
    }
    const qsizetype take = qMin(qsizetype(m_chunkSize), m.payload.size() - offset);
    out.append(m.payload.constData() + offset, take);
    return offset + take;
}

void RtmpChunkWriter::write(const RtmpMessage &message, QByteArray &out)
{
    const qsizetype size = message.payload.size();
    out.reserve(out.size() + size + 18 + (size / qMax<qsizetype>(1, m_chunkSize) + 1) * 7);
    qsizetype offset = 0;
    do {
        offset = writeChunk(message, offset, out);
    } while (offset < size);
}

void RtmpChunkWriter::writeInterleaved(const std::vector<RtmpMessage> &messages, QByteArray &out)
{
    std::vector<qsizetype> offsets(messages.size(), -1);
    bool more = true;
    while (more) {
        more = false;
        for (size_t i = 0; i < messages.size(); ++i) {
            const qsizetype size = messages[i].payload.size();
            if (offsets[i] >= size)
                continue;
            offsets[i] = writeChunk(messages[i], qMax<qsizetype>(offsets[i], 0), out);
            more = more || offsets[i] < size;
        }
    }
}

} // namespace platform
