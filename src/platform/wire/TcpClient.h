#pragma once

#include <QAbstractSocket>

class QTcpSocket;

namespace platform {

// Lets go of a client socket whose owner has cut its signals: one that is still connecting is aborted; a connected
// one sends what was written before it closes, unless the peer takes more than a moment. Either way the socket
// deletes itself.
void closeSocketGently(QTcpSocket *socket);

// Whether a socket error means that the system, a proxy or the peer's TLS refused access, rather than that the
// network failed.
bool isAccessRefused(QAbstractSocket::SocketError error);

} // namespace platform
