#include "platform/wire/RtmpSocketTransport.h"

#include "platform/wire/TcpClient.h"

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
    if (error == QAbstractSocket::RemoteHostClosedError)
        end(End::ClosedByPeer, QStringLiteral("the server closed the connection"));
    else
        end(isAccessRefused(error) ? End::SecurityError : End::NetworkError, m_socket->errorString());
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
    closeSocketGently(socket);
}

} // namespace platform
