#pragma once

#include "platform/wire/RtmpCommand.h"
#include "platform/wire/RtmpHandshake.h"
#include "platform/wire/RtmpSession.h"
#include "platform/wire/Value.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <unordered_map>
#include <vector>

namespace testutil {

class TestMediaServer;

// One client of the test media server, over RTMP or the HTTP tunnel: the server's end of its handshake and message
// session, what the client acknowledged and answered, and the calls the server makes on it.
class MediaServerClient : public QObject
{
    Q_OBJECT

public:
    using Answer = std::function<void(bool fault, const platform::Value &value)>;

    int id() const { return m_id; }
    bool tunnelled() const { return m_tunnelled; }
    bool accepted() const { return m_accepted; }
    bool open() const { return !m_closed; }
    // The connect command as it came: its object (app, tcUrl, ...) and its arguments.
    const platform::RtmpCommand &connectCommand() const { return m_connect; }

    // Calls `method` on the client; with `answer`, the client is asked for its result or fault.
    void call(const QString &method, std::vector<platform::Value> arguments, Answer answer = {});
    // Several calls at once, each on a chunk stream of its own, their chunks in turns.
    void callInterleaved(const std::vector<std::pair<QString, std::vector<platform::Value>>> &calls);
    void setChunkSize(quint32 size);
    void setWindowAckSize(quint32 size);
    void ping(quint32 timestamp);
    // Bytes as they are, past the session: for hostile input.
    void sendRaw(const QByteArray &bytes);
    // Drops the connection (the tunnel's session ends: its next request gets 404).
    void close();

    // What the client sent back: acknowledgement sequence numbers, ping answers' timestamps, its window size.
    const std::vector<quint32> &acknowledgements() const { return m_acks; }
    const std::vector<quint32> &pingResponses() const { return m_pongs; }
    quint32 clientWindow() const { return m_clientWindow; }
    quint64 bytesSent() const { return m_sent; }

signals:
    void closed();

private:
    friend class TestMediaServer;
    MediaServerClient(TestMediaServer *server, int id, bool tunnelled, std::function<void(const QByteArray &)> write,
                      std::function<void()> drop);

    void receive(const QByteArray &bytes);
    bool onCommand(platform::RtmpCommand &&command);
    void onControl(const platform::RtmpMessage &message);
    void flush();
    void answer(double transaction, bool fault, const platform::Value &value);
    void ended();

    TestMediaServer *m_server;
    int m_id;
    bool m_tunnelled;
    std::function<void(const QByteArray &)> m_write;
    std::function<void()> m_drop;
    platform::RtmpHandshake m_handshake{platform::RtmpHandshake::Role::Server};
    platform::RtmpSession m_session;
    platform::RtmpCommand m_connect;
    bool m_accepted = false;
    bool m_closed = false;
    std::unordered_map<quint64, Answer> m_answers;
    quint64 m_nextTransaction = 1;
    std::vector<quint32> m_acks;
    std::vector<quint32> m_pongs;
    quint32 m_clientWindow = 0;
    quint64 m_sent = 0;
};

} // namespace testutil
