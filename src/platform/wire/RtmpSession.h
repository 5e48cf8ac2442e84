#pragma once

#include "platform/wire/Result.h"
#include "platform/wire/RtmpChunkReader.h"
#include "platform/wire/RtmpChunkWriter.h"
#include "platform/wire/RtmpCommand.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// The message layer of one connection, either end, after the handshake and apart from the transport: incoming
// bytes become messages, and what the protocol itself asks for is answered here. The peer's window size is
// honoured with an acknowledgement at every window of bytes received; a ping is answered with its own timestamp;
// a peer bandwidth message is answered with our window size when it names another. Command messages go to
// onCommand; audio, video, data and shared-object messages are not used by a chat and are dropped; a message type
// that the protocol does not define, a damaged command or a malformed control message is a failure.
//
// Everything the session sends collects in an output buffer that the owner drains with takeOutput() and writes
// to its transport.
class RtmpSession
{
public:
    explicit RtmpSession(RtmpChunkReader::Limits limits = {});

    // Gets each command message; answers false to stop reading (it must when it reset the session).
    std::function<bool(RtmpCommand &&command, const RtmpMessage &message)> onCommand;
    // Sees every protocol control and user control message once the session has acted on it.
    std::function<void(const RtmpMessage &message)> onControl;

    // Reads chunk stream bytes. False on a failure (see error()) or when a handler stopped it.
    bool receive(QByteArrayView data);
    const QString &error() const { return m_error; }
    bool failed() const { return !m_error.isEmpty(); }

    QByteArray takeOutput() { return std::exchange(m_output, QByteArray()); }
    bool hasOutput() const { return !m_output.isEmpty(); }

    // Tells the peer our chunk size and uses it for what follows.
    void setChunkSize(quint32 size);
    // Asks the peer for an acknowledgement at every `size` bytes it sends us.
    void setWindowAckSize(quint32 size);
    void setPeerBandwidth(quint32 size, rtmp::PeerBandwidthLimit limit);
    void sendUserControl(rtmp::UserControlEvent event, const QByteArray &data);
    void sendPing(quint32 timestamp);
    // Fails, sending nothing, when a value cannot be written in AMF0.
    Status sendCommand(const RtmpCommand &command, quint32 streamId = 0);
    void sendMessage(const RtmpMessage &message);
    // Messages on chunk streams of their own, their chunks taken in turns.
    void sendInterleaved(const std::vector<RtmpMessage> &messages);

    quint32 peerWindow() const { return m_peerWindow; }
    quint64 bytesReceived() const { return m_received; }
    quint32 incomingChunkSize() const { return m_reader.chunkSize(); }
    quint32 outgoingChunkSize() const { return m_writer.chunkSize(); }

    // Back to the state of a new connection; a handler may call it from within receive().
    void reset();
    void setLimits(RtmpChunkReader::Limits limits) { m_reader.setLimits(limits); }

    static RtmpMessage controlMessage(rtmp::MessageType type, const QByteArray &payload);

private:
    bool deliver(RtmpMessage &&message);
    bool fail(const QString &why);

    RtmpChunkReader m_reader;
    RtmpChunkWriter m_writer;
    QByteArray m_output;
    QString m_error;
    quint64 m_received = 0;
    quint64 m_acknowledged = 0;
    quint32 m_peerWindow = 0;
    quint32 m_ownWindow = 0;
    bool m_windowChanged = false;
    quint64 m_generation = 0;
};

} // namespace platform
