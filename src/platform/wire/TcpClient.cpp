#include "platform/wire/TcpClient.h"

#include <QTcpSocket>
#include <QTimer>

namespace platform {

void closeSocketGently(QTcpSocket *socket)
{
    if (socket->state() != QAbstractSocket::ConnectedState) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(2000, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    socket->disconnectFromHost();
}

bool isAccessRefused(QAbstractSocket::SocketError error)
{
    return error == QAbstractSocket::SocketAccessError || error == QAbstractSocket::ProxyAuthenticationRequiredError
        || error == QAbstractSocket::SslHandshakeFailedError;
}

} // namespace platform
