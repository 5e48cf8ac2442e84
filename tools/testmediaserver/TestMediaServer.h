#pragma once

#include "platform/wire/Result.h"
#include "platform/wire/RtmpCommand.h"
#include "platform/wire/Value.h"
#include "testgateway/LoopbackHttpServer.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>

#include <functional>
#include <map>
#include <vector>

namespace testutil {

class MediaServerClient;

// One call that a client made on the server.
struct MediaServerCall
{
    int client = 0;
    QString method;
    std::vector<platform::Value> arguments;
    double transactionId = 0;
};

// One request of the HTTP tunnel, as it came.
struct TunnelRequest
{
    QString command; // open, send, idle, close, or the path of anything else
    QString session;
    quint64 sequence = 0;
    qsizetype bodySize = 0;
    qint64 atMs = 0; // when it came, since the server started
};

// A media server of our own on loopback, for the tests and the demo: RTMP on one port and the HTTP tunnel on
// another, both leading to the same application. The application is scripted: a connect handler accepts or
// rejects each connect, call handlers answer calls by method name (unscripted methods answer null), every call is
// recorded, and the test calls the clients through their MediaServerClient. After accepting a connect the server
// announces its window size, peer bandwidth and chunk size as servers do, then answers.
class TestMediaServer : public QObject
{
    Q_OBJECT

public:
    struct Verdict
    {
        bool accept = true;
        QString description; // of a refusal
    };
    struct Reply
    {
        bool fault = false;
        platform::Value value;
        bool silent = false; // the call is left unanswered, even when the client waits for its answer
    };
    using ConnectHandler = std::function<Verdict(MediaServerClient &client, const platform::RtmpCommand &connect)>;
    using CallHandler = std::function<Reply(MediaServerClient &client, const std::vector<platform::Value> &arguments)>;

    explicit TestMediaServer(QObject *parent = nullptr);
    ~TestMediaServer() override;

    // Port 0: any free port. A tunnel port of -1 leaves the tunnel off.
    platform::Status listen(quint16 rtmpPort = 0, int tunnelPort = 0);
    quint16 rtmpPort() const { return m_rtmp.serverPort(); }
    quint16 tunnelPort() const { return m_tunnel ? m_tunnel->port() : 0; }
    // rtmp://127.0.0.1:port/app or rtmpt://127.0.0.1:port/app.
    QString url(bool tunnel, const QString &app) const;

    void setConnectHandler(ConnectHandler handler) { m_onConnect = std::move(handler); }
    void setCallHandler(const QString &method, CallHandler handler) { m_onCall[method] = std::move(handler); }
    // What the server announces once it accepts: its chunk size (128 leaves it unannounced) and window size.
    void setChunkSize(quint32 size) { m_chunkSize = size; }
    void setWindowAckSize(quint32 size) { m_window = size; }
    // The tunnel's interval byte: fixed, or 0 to raise it as polls come back empty (1, 3, 5, 9, 17, 33).
    void setTunnelInterval(int interval) { m_fixedInterval = interval; }
    // Answers every request of the tunnel with this HTTP status instead (0: answers normally).
    void setTunnelRefusal(int httpStatus) { m_refusal = httpStatus; }

    const std::vector<MediaServerCall> &calls() const { return m_calls; }
    std::vector<MediaServerCall> callsOf(const QString &method) const;
    const std::vector<TunnelRequest> &tunnelRequests() const { return m_tunnelRequests; }
    // Clients whose connection is open, accepted or not yet.
    QList<MediaServerClient *> clients() const;
    MediaServerClient *lastClient() const;

signals:
    void clientAccepted(testutil::MediaServerClient *client);
    void clientClosed(testutil::MediaServerClient *client);
    void callReceived(const testutil::MediaServerCall &call);

private:
    friend class MediaServerClient;
    struct Tunnel
    {
        QPointer<MediaServerClient> client;
        QByteArray output;
        int emptyReplies = 0;
        int interval = 1;
        quint64 lastSequence = 0;
    };

    void acceptSocket();
    HttpAnswer tunnelRequest(const HttpRequest &request);
    MediaServerClient *addClient(bool tunnelled, std::function<void(const QByteArray &)> write,
                                 std::function<void()> drop);
    void forget(MediaServerClient *client);
    Verdict verdict(MediaServerClient &client, const platform::RtmpCommand &connect);
    Reply reply(MediaServerClient &client, const platform::RtmpCommand &call);

    QElapsedTimer m_clock;
    QTcpServer m_rtmp;
    LoopbackHttpServer *m_tunnel = nullptr;
    std::map<QString, Tunnel> m_tunnels;
    QList<QPointer<MediaServerClient>> m_clients;
    int m_nextClient = 1;
    ConnectHandler m_onConnect;
    std::map<QString, CallHandler> m_onCall;
    std::vector<MediaServerCall> m_calls;
    std::vector<TunnelRequest> m_tunnelRequests;
    quint32 m_chunkSize = 4096;
    quint32 m_window = 2500000;
    int m_fixedInterval = 0;
    int m_refusal = 0;
};

} // namespace testutil
