#include "support/SilentPort.h"

namespace testutil {

SilentPort::SilentPort()
{
    m_server.setListenBacklogSize(0);
    if (!m_server.listen(QHostAddress::LocalHost))
        return;
    m_server.pauseAccepting();
    // The one connection the queue holds.
    m_filler.connectToHost(QHostAddress::LocalHost, m_server.serverPort());
    m_ok = m_filler.waitForConnected(5000);
}

} // namespace testutil
