#pragma once

#include "platform/wire/MediaTransport.h"

#include <QTcpSocket>

namespace platform {

// The plain transport: one TCP connection.
class RtmpSocketTransport : public MediaTransport
{
    Q_OBJECT

public:
    explicit RtmpSocketTransport(QObject *parent = nullptr);
    ~RtmpSocketTransport() override;

    void open(const QString &host, quint16 port) override;
    void write(const QByteArray &bytes) override;
    void close() override;

private:
    void onError(QAbstractSocket::SocketError error);
    void end(End end, const QString &reason);

    QTcpSocket *m_socket = nullptr;
    QByteArray m_pending;
};

} // namespace platform
