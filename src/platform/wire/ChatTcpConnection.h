#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QTcpSocket;

namespace platform {

// The socket chat's TCP connection: one stream to the chat host, opened with a time-out and read in bounded pieces.
// open() and write() return at once; what happens later comes through the signals, never from inside a call.
// Each open() ends in exactly one ended(), unless close() or another open() ends it first: after either, nothing
// more is emitted for the connection before it.
class ChatTcpConnection : public QObject
{
    Q_OBJECT

public:
    enum class End {
        ClosedByPeer,
        NetworkError,
        // The system or a proxy refused access.
        SecurityError,
        // The server did not accept the connection in time.
        TimedOut,
    };
    Q_ENUM(End)

    // Received bytes come in pieces of at most this size, and the socket reads no further ahead than that, so that
    // a peer that floods the connection does not fill memory.
    static constexpr qsizetype ReadPiece = 64 * 1024;
    static constexpr int DefaultConnectTimeoutMs = 10000;

    explicit ChatTcpConnection(QObject *parent = nullptr);
    ~ChatTcpConnection() override;

    void setConnectTimeoutMs(int ms) { m_connectTimeoutMs = ms; }
    int connectTimeoutMs() const { return m_connectTimeoutMs; }

    // Connects; a connection or attempt before it is dropped without a signal.
    void open(const QString &host, quint16 port);
    bool isOpening() const;
    bool isOpen() const;
    // Writes and flushes; false, writing nothing, while the connection is not open.
    bool write(const QByteArray &bytes);
    // Ends the connection or the attempt; what was written still goes out. Nothing more is emitted for it.
    void close();

signals:
    void opened();
    void received(const QByteArray &piece);
    void ended(platform::ChatTcpConnection::End end, const QString &reason);

private:
    void onReadyRead();
    void onError(QAbstractSocket::SocketError error);
    void end(End how, const QString &reason);

    QTcpSocket *m_socket = nullptr;
    QTimer m_connectTimer;
    int m_connectTimeoutMs = DefaultConnectTimeoutMs;
};

} // namespace platform
