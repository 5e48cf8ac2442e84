#include "platform/wire/RtmpSocketTransport.h"

#include <QTimer>

namespace platform {

RtmpSocketTransport::RtmpSocketTransport(QObject *parent)
    : MediaTransport(parent)
{ }

RtmpSocketTransport::~RtmpSocketTransport()
{
    close();
}

void RtmpSocketTransport::open(const QString &host, quint16 port)
{
    close();
    m_socket = new QTcpSocket(this);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        if (!m_pending.isEmpty())
            m_socket->write(std::exchange(m_pending, QByteArray()));
        emit opened();
    });
    connect(m_socket, &QTcpSocket::readyRead, this, [this] {
        const QByteArray bytes = m_socket->readAll();
        if (!bytes.isEmpty())
            emit received(bytes);
    });
    connect(m_socket, &QTcpSocket::errorOccurred, this, &RtmpSocketTransport::onError);
    connect(m_socket, &QTcpSocket::disconnected, this,
            [this] { end(End::ClosedByPeer, QStringLiteral("the server closed the connection")); });
    m_socket->connectToHost(host, port);
}

void RtmpSocketTransport::write(const QByteArray &bytes)
{
    if (!m_socket)
        return;
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->write(bytes);
    else
        m_pending += bytes;
}

void RtmpSocketTransport::onError(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::RemoteHostClosedError:
        end(End::ClosedByPeer, QStringLiteral("the server closed the connection"));
        break;
    case QAbstractSocket::SocketAccessError:
    case QAbstractSocket::ProxyAuthenticationRequiredError:
    case QAbstractSocket::SslHandshakeFailedError:
        end(End::SecurityError, m_socket->errorString());
        break;
    default:
        end(End::NetworkError, m_socket->errorString());
        break;
    }
}

void RtmpSocketTransport::end(End how, const QString &reason)
{
    if (!m_socket)
        return;
    close();
    emit ended(how, reason);
}

void RtmpSocketTransport::close()
{
    if (!m_socket)
        return;
    QTcpSocket *socket = std::exchange(m_socket, nullptr);
    m_pending.clear();
    socket->disconnect(this);
    if (socket->state() != QAbstractSocket::ConnectedState) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // What was written goes out before the socket closes, unless the peer takes more than a moment.
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(2000, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    socket->disconnectFromHost();
}

} // namespace platform
