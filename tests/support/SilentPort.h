#pragma once

#include <QTcpServer>
#include <QTcpSocket>

namespace testutil {

// A loopback port that never accepts a connection: its listen queue is kept full, so that a connection attempt
// hangs until the client gives up, as it does with a host that does not answer.
class SilentPort
{
public:
    SilentPort();
    quint16 port() const { return m_server.serverPort(); }
    bool ok() const { return m_ok; }

private:
    QTcpServer m_server;
    QTcpSocket m_filler;
    bool m_ok = false;
};

} // namespace testutil
