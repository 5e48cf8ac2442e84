#include "platform/wire/RtmpHandshake.h"

#include "platform/wire/AmfBytes.h"

#include <QRandomGenerator>

namespace platform {

RtmpHandshake::RtmpHandshake(Role role, quint32 time)
    : m_role(role)
{
    m_own.reserve(PacketSize);
    amfAppendU32(m_own, time);
    amfAppendU32(m_own, 0);
    QByteArray filler(PacketSize - 8, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(filler.data()), filler.size() / 4);
    m_own.append(filler);
}

QByteArray RtmpHandshake::start()
{
    if (m_role == Role::Server)
        return {};
    return char(Version) + m_own;
}

qsizetype RtmpHandshake::feed(QByteArrayView data, QByteArray &out)
{
    if (m_done || !m_error.isEmpty())
        return m_done ? 0 : -1;
    // The client waits for S0 S1 S2; the server for C0 C1, then C2.
    const qsizetype wanted = 1 + 2 * PacketSize;
    const qsizetype used = qMin(data.size(), wanted - m_received.size());
    m_received.append(data.first(used));

    if (m_received.size() >= 1 && quint8(m_received[0]) != Version) {
        m_error = QStringLiteral("the peer speaks version %1 of the protocol, not %2")
                      .arg(quint8(m_received[0]))
                      .arg(Version);
        return -1;
    }
    if (!m_answered && m_received.size() >= 1 + PacketSize) {
        const QByteArrayView peerPacket = QByteArrayView(m_received).sliced(1, PacketSize);
        if (m_role == Role::Server)
            out += char(Version) + m_own;
        out += peerPacket; // C2 or S2: the peer's packet echoed
        m_answered = true;
    }
    m_done = m_received.size() == wanted;
    if (m_done)
        m_received = QByteArray();
    return used;
}

} // namespace platform
