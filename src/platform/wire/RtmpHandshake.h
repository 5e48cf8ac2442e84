#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

// The opening exchange of a media-server connection, in its plain form: version byte 3, then 1536-byte packets
// (time, four zero bytes, random filler) that each side echoes back to the other. Either role.
//
//   client: C0 C1 ->            server: <- S0 S1 S2 once C0 C1 came
//           C2 (echo of S1) ->  once S1 came; done when S2 came      done when C2 came
class RtmpHandshake
{
public:
    enum class Role { Client, Server };
    static constexpr int Version = 3;
    static constexpr int PacketSize = 1536;

    // `time` goes into the first four bytes of this side's packet.
    explicit RtmpHandshake(Role role, quint32 time = 0);

    // What this side sends first: C0 and C1 for a client, nothing for a server.
    QByteArray start();
    // Reads handshake bytes from the front of `data`, appending to `out` what to send in answer; answers how many
    // bytes it used, the rest belonging to the chunk stream, or -1 on a failure (see error()).
    qsizetype feed(QByteArrayView data, QByteArray &out);

    bool done() const { return m_done; }
    const QString &error() const { return m_error; }
    // This side's own 1536-byte packet (C1 or S1).
    const QByteArray &ownPacket() const { return m_own; }

private:
    Role m_role;
    QByteArray m_own;
    QByteArray m_received;
    bool m_answered = false;
    bool m_done = false;
    QString m_error;
};

} // namespace platform
