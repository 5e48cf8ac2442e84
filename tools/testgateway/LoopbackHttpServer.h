#pragma once

#include "platform/wire/Result.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <functional>
#include <unordered_map>

class QTcpSocket;

namespace testutil {

struct HttpRequest
{
    QByteArray method;
    QByteArray target; // as sent: percent-encoded, with its query
    QString path; // decoded, without the query
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
    int connection = 0; // 1, 2, ... in the order the connections were accepted
};

struct HttpAnswer
{
    int status = 200;
    QByteArray contentType = "text/plain";
    QByteArray body;
    int delayMs = 0;
    // Drop the connection with a TCP reset instead of answering.
    bool reset = false;
    // Further header lines of the answer (a redirect's Location, an authentication challenge).
    QList<std::pair<QByteArray, QByteArray>> headers = {};
};

// A small HTTP/1.1 server on the loopback interface, under the local gateway. It is written on QTcpServer rather
// than QHttpServer, which Qt 6.4 ships as a preview: that one cannot reset a connection, and its delayed
// responder writes to the socket even when the client has gone. Requests need a Content-Length (no chunked
// bodies). Connections are kept alive unless the client asks to close them, so that a test can tell whether a
// client reuses its socket; requests on one connection are answered in order.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<HttpAnswer(const HttpRequest &)>;

    static constexpr qsizetype MaxHeaderBytes = 64 * 1024;
    static constexpr qsizetype MaxBodyBytes = 64 * 1024 * 1024;

    explicit LoopbackHttpServer(QObject *parent = nullptr);
    ~LoopbackHttpServer() override;

    // Port 0: any free port.
    platform::Status listen(quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // Connections that are open now, on the server's side.
    int openConnections() const { return int(m_connections.size()); }

private:
    struct Connection
    {
        int id = 0;
        QByteArray buffer;
        bool busy = false; // an answer is being delayed
        bool closing = false; // answered for the last time; nothing more is read
    };

    void accept();
    void process(QTcpSocket *socket);
    void finish(QTcpSocket *socket, const HttpAnswer &answer, bool keepAlive);
    void refuse(QTcpSocket *socket, int status);
    void forget(QTcpSocket *socket);

    QTcpServer m_server;
    Handler m_handler;
    std::unordered_map<QTcpSocket *, Connection> m_connections;
    int m_accepted = 0;
};

} // namespace testutil
