#include "platform/wire/ChatTcpConnection.h"

#include "platform/wire/TcpClient.h"

#include <QPointer>
#include <QTcpSocket>

#include <utility>

namespace platform {

ChatTcpConnection::ChatTcpConnection(QObject *parent)
    : QObject(parent)
{
    m_connectTimer.setSingleShot(true);
    connect(&m_connectTimer, &QTimer::timeout, this,
            [this] { end(End::TimedOut, QStringLiteral("the server did not accept the connection in time")); });
}

ChatTcpConnection::~ChatTcpConnection()
{
    close();
}

void ChatTcpConnection::open(const QString &host, quint16 port)
{
    close();
    m_socket = new QTcpSocket(this);
    m_socket->setReadBufferSize(ReadPiece);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        m_connectTimer.stop();
        emit opened();
    });
    connect(m_socket, &QTcpSocket::readyRead, this, &ChatTcpConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &ChatTcpConnection::onError);
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        // What came before the close is handed on first.
        onReadyRead();
        end(End::ClosedByPeer, QStringLiteral("the server closed the connection"));
    });
    m_connectTimer.start(m_connectTimeoutMs);
    m_socket->connectToHost(host, port);
}

bool ChatTcpConnection::isOpening() const
{
    return m_socket && m_socket->state() != QAbstractSocket::ConnectedState;
}

bool ChatTcpConnection::isOpen() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool ChatTcpConnection::write(const QByteArray &bytes)
{
    if (!isOpen())
        return false;
    m_socket->write(bytes);
    m_socket->flush();
    return true;
}

void ChatTcpConnection::onReadyRead()
{
    // A receiver may close the connection while it handles a piece: then nothing more is read.
    const QPointer<QTcpSocket> socket = m_socket;
    while (socket && socket == m_socket && socket->bytesAvailable() > 0) {
        const QByteArray piece = socket->read(ReadPiece);
        if (piece.isEmpty())
            break;
        emit received(piece);
    }
}

void ChatTcpConnection::onError(QAbstractSocket::SocketError error)
{
    if (!m_socket)
        return;
    if (error != QAbstractSocket::RemoteHostClosedError) {
        end(isAccessRefused(error) ? End::SecurityError : End::NetworkError, m_socket->errorString());
        return;
    }
    // disconnected() follows, after the last bytes.
    if (m_socket->state() == QAbstractSocket::UnconnectedState) {
        onReadyRead();
        end(End::ClosedByPeer, QStringLiteral("the server closed the connection"));
    }
}

void ChatTcpConnection::end(End how, const QString &reason)
{
    if (!m_socket)
        return;
    close();
    emit ended(how, reason);
}

void ChatTcpConnection::close()
{
    m_connectTimer.stop();
    if (!m_socket)
        return;
    QTcpSocket *socket = std::exchange(m_socket, nullptr);
    socket->disconnect(this);
    closeSocketGently(socket);
}

} // namespace platform
