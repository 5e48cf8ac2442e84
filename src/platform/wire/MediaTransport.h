#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace platform {

// The byte pipe under a media-server connection: a TCP socket, or the HTTP tunnel. open() and write() return at
// once; what happens later comes through the signals, never from inside a call. After ended(), or after close(),
// the transport emits nothing more.
class MediaTransport : public QObject
{
    Q_OBJECT

public:
    enum class End {
        ClosedByPeer,
        NetworkError,
        // The platform or the server refused access (not permitted, proxy or HTTP authorisation, forbidden).
        SecurityError,
        // The server's answers are not what the transport speaks.
        ProtocolError,
    };
    Q_ENUM(End)

    using QObject::QObject;

    virtual void open(const QString &host, quint16 port) = 0;
    // Bytes written before opened() wait until then.
    virtual void write(const QByteArray &bytes) = 0;
    // Ends the transport at once; nothing more is emitted.
    virtual void close() = 0;

signals:
    void opened();
    void received(const QByteArray &bytes);
    void ended(platform::MediaTransport::End end, const QString &reason);
};

} // namespace platform
