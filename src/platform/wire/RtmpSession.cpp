#include "platform/wire/RtmpSession.h"

#include "platform/wire/AmfBytes.h"

#include <QtEndian>

namespace platform {

namespace {

QByteArray u32(quint32 v)
{
    QByteArray out;
    amfAppendU32(out, v);
    return out;
}

} // namespace

RtmpSession::RtmpSession(RtmpChunkReader::Limits limits)
    : m_reader(limits)
{ }

RtmpMessage RtmpSession::controlMessage(rtmp::MessageType type, const QByteArray &payload)
{
    RtmpMessage m;
    m.chunkStreamId = rtmp::ControlChunkStream;
    m.type = type;
    m.payload = payload;
    return m;
}

void RtmpSession::reset()
{
    m_reader.reset();
    m_writer.reset();
    m_output.clear();
    m_error.clear();
    m_received = 0;
    m_acknowledged = 0;
    m_peerWindow = 0;
    m_ownWindow = 0;
    m_windowChanged = false;
    ++m_generation;
}

bool RtmpSession::fail(const QString &why)
{
    if (m_error.isEmpty())
        m_error = why;
    return false;
}

bool RtmpSession::receive(QByteArrayView data)
{
    if (failed())
        return false;
    const quint64 generation = m_generation;
    const RtmpChunkReader::Deliver deliverTo = [this, generation](RtmpMessage &&message) {
        return deliver(std::move(message)) && m_generation == generation && !m_windowChanged;
    };
    qsizetype pos = 0;
    while (pos < data.size()) {
        // Up to the next window boundary at most, so that every window gets its acknowledgement.
        qsizetype take = data.size() - pos;
        if (m_peerWindow > 0 && m_acknowledged + m_peerWindow > m_received)
            take = qsizetype(qMin<quint64>(quint64(take), m_acknowledged + m_peerWindow - m_received));
        const quint64 before = m_reader.bytesRead();
        const bool read = m_reader.feed(data.sliced(pos, take), deliverTo);
        if (m_generation != generation)
            return false;
        if (m_reader.failed())
            return fail(m_reader.error());
        // A new window size stops the reader where it came, so that the next piece is cut by it.
        const bool windowChanged = std::exchange(m_windowChanged, false);
        if (!read && !windowChanged)
            return false;
        const quint64 used = m_reader.bytesRead() - before;
        pos += qsizetype(used);
        m_received += used;
        if (m_peerWindow > 0 && m_received - m_acknowledged >= m_peerWindow) {
            m_acknowledged = m_received;
            sendMessage(controlMessage(rtmp::Acknowledgement, u32(quint32(m_received))));
        }
    }
    return true;
}

bool RtmpSession::deliver(RtmpMessage &&message)
{
    const auto controlValue = [&](int size, quint32 &out) {
        if (message.payload.size() < size)
            return fail(QStringLiteral("invalid message: control message of type %1 has %2 bytes")
                            .arg(message.type)
                            .arg(message.payload.size()));
        out = qFromBigEndian<quint32>(message.payload.constData()); // the window comes first
        return true;
    };
    quint32 value = 0;
    switch (message.type) {
    case rtmp::SetChunkSize: // applied by the reader
    case rtmp::AbortMessage:
    case rtmp::Acknowledgement:
        break;
    case rtmp::UserControl: {
        if (message.payload.size() < 2)
            return fail(
                QStringLiteral("invalid message: user control message of %1 bytes").arg(message.payload.size()));
        const quint16 event = qFromBigEndian<quint16>(message.payload.constData());
        if (event == rtmp::PingRequest) {
            if (message.payload.size() < 6)
                return fail(QStringLiteral("invalid message: ping of %1 bytes").arg(message.payload.size()));
            sendUserControl(rtmp::PingResponse, message.payload.sliced(2, 4));
        }
        break;
    }
    case rtmp::WindowAckSize:
        if (!controlValue(4, value))
            return false;
        m_windowChanged = value != m_peerWindow;
        m_peerWindow = value;
        break;
    case rtmp::SetPeerBandwidth:
        if (!controlValue(5, value))
            return false;
        if (value != m_ownWindow)
            setWindowAckSize(value);
        break;
    case rtmp::Amf0Command:
    case rtmp::Amf3Command: {
        auto command = RtmpCommand::decode(message.payload, message.type == rtmp::Amf3Command);
        if (!command)
            return fail(command.errorMessage());
        return !onCommand || onCommand(std::move(command).value(), message);
    }
    case rtmp::Audio:
    case rtmp::Video:
    case rtmp::Amf3Data:
    case rtmp::Amf3SharedObject:
    case rtmp::Amf0Data:
    case rtmp::Amf0SharedObject:
    case rtmp::Aggregate:
        return true;
    default:
        return fail(QStringLiteral("invalid message: type %1 is not one the protocol defines").arg(message.type));
    }
    if (onControl)
        onControl(message);
    return true;
}

void RtmpSession::sendMessage(const RtmpMessage &message)
{
    m_writer.write(message, m_output);
}

void RtmpSession::sendInterleaved(const std::vector<RtmpMessage> &messages)
{
    m_writer.writeInterleaved(messages, m_output);
}

void RtmpSession::setChunkSize(quint32 size)
{
    size = qBound(quint32(1), size, rtmp::MaxChunkSize);
    sendMessage(controlMessage(rtmp::SetChunkSize, u32(size)));
    m_writer.setChunkSize(size);
}

void RtmpSession::setWindowAckSize(quint32 size)
{
    m_ownWindow = size;
    sendMessage(controlMessage(rtmp::WindowAckSize, u32(size)));
}

void RtmpSession::setPeerBandwidth(quint32 size, rtmp::PeerBandwidthLimit limit)
{
    sendMessage(controlMessage(rtmp::SetPeerBandwidth, u32(size) + char(limit)));
}

void RtmpSession::sendUserControl(rtmp::UserControlEvent event, const QByteArray &data)
{
    QByteArray payload;
    amfAppendU16(payload, event);
    payload += data;
    sendMessage(controlMessage(rtmp::UserControl, payload));
}

void RtmpSession::sendPing(quint32 timestamp)
{
    sendUserControl(rtmp::PingRequest, u32(timestamp));
}

Status RtmpSession::sendCommand(const RtmpCommand &command, quint32 streamId)
{
    auto payload = command.encode();
    if (!payload)
        return Status::failure(payload.errorMessage());
    RtmpMessage m;
    m.chunkStreamId = rtmp::CommandChunkStream;
    m.type = rtmp::Amf0Command;
    m.streamId = streamId;
    m.payload = std::move(payload).value();
    if (quint64(m.payload.size()) > rtmp::MaxMessageLength)
        return Status::failure(
            QStringLiteral("a command of %1 bytes is over the protocol's limit").arg(m.payload.size()));
    sendMessage(m);
    return {};
}

} // namespace platform
