/*
 * Serves HTTP/1.x on the loopback address by buffering each connection's bytes until a whole
 * request is there, then passing it to one handler. Requests on a connection are answered strictly
 * in order, and a delayed answer holds back those behind it. The connection table decides what is
 * alive: once a socket's entry is gone, later callbacks for it do nothing. A request that can't be
 * parsed or is too large gets an error status and ends its connection.
 */
#include "testgateway/LoopbackHttpServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <sys/socket.h>

namespace testutil {

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// Whether a comma-separated header value holds the token, in any case.
bool hasToken(const QByteArray &value, const char *token)
{
    // Matches whole list items, so "Keep-Alive, Upgrade" holds "keep-alive" but "keep-alive-x"
    // does not.
    for (const QByteArray &part : value.split(',')) {
        if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

struct Head
{
    HttpRequest request;
    qint64 contentLength = 0;
    bool keepAlive = true;
    int refusal = 0; // an HTTP status when the head cannot be served
};

Head parseHead(QByteArrayView text)
{
    Head head;
    // Splitting on the line feed leaves a carriage return on each line, which the trimming below
    // removes.
    const QList<QByteArray> lines = text.toByteArray().split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    // A raw space in the target makes four parts and so a 400, as does a target that isn't a path
    // starting with a slash.
    if (start.size() != 3 || !start[2].startsWith("HTTP/1.") || !start[1].startsWith('/')) {
        head.refusal = 400;
        return head;
    }
    head.request.method = start[0];
    head.request.target = start[1];
    // The query is cut off before decoding, so an encoded question mark (%3F) remains part of the
    // path. "/a%20b?x=1" gives the path "/a b", while target keeps the text as sent.
    const qsizetype query = start[1].indexOf('?');
    head.request.path = QUrl::fromPercentEncoding(query < 0 ? start[1] : start[1].left(query));
    const bool http10 = start[2] == "HTTP/1.0";
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            head.refusal = 400;
            return head;
        }
        // Names are stored in lower case, so lookups must use lower case too.
        head.request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    const QByteArray connection = head.request.headers.value("connection");
    // HTTP/1.0 closes unless the client asks to keep the connection; later versions keep it unless
    // the client asks to close.
    head.keepAlive = http10 ? hasToken(connection, "keep-alive") : !hasToken(connection, "close");
    // The end of a body is found by Content-Length alone, so a chunked one could not be told from
    // the next request.
    if (head.request.headers.contains("transfer-encoding")) {
        head.refusal = 501;
        return head;
    }
    if (head.request.headers.contains("content-length")) {
        bool ok = false;
        head.contentLength = head.request.headers.value("content-length").toLongLong(&ok);
        if (!ok || head.contentLength < 0)
            head.refusal = 400;
        else if (head.contentLength > LoopbackHttpServer::MaxBodyBytes)
            head.refusal = 413;
    }
    return head;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::accept);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The sockets are the server's children; they must not call back into a half-destroyed object.
    for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>()) {
        socket->disconnect(this);
        delete socket;
    }
}

platform::Status LoopbackHttpServer::listen(quint16 port)
{
    if (!m_server.listen(QHostAddress::LocalHost, port))
        return platform::Status::failure(
            QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(port).arg(m_server.errorString()));
    return {};
}

void LoopbackHttpServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // The entry must exist before process runs, which ignores sockets it can't find in the
        // table.
        m_connections[socket].id = ++m_accepted;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { process(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { forget(socket); });
        // Bytes may have arrived before readyRead was connected, and no signal would announce them
        // again.
        process(socket);
    }
}

void LoopbackHttpServer::process(QTcpSocket *socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    Connection &connection = it->second;
    connection.buffer += socket->readAll();
    // One read may bring several requests, so the loop continues until the buffer holds no
    // complete one. While busy, new bytes are only collected, which keeps answers in request
    // order.
    while (!connection.busy && !connection.closing) {
        // A request line starts with a method in capitals; anything else (a TLS handshake, say) is refused at
        // once rather than waited on.
        if (!connection.buffer.isEmpty() && !(connection.buffer[0] >= 'A' && connection.buffer[0] <= 'Z'))
            return refuse(socket, 400);
        const qsizetype headEnd = connection.buffer.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            if (connection.buffer.size() > MaxHeaderBytes)
                refuse(socket, 431);
            return;
        }
        if (headEnd > MaxHeaderBytes)
            return refuse(socket, 431);
        Head head = parseHead(QByteArrayView(connection.buffer).first(headEnd));
        if (head.refusal)
            return refuse(socket, head.refusal);
        // The 4 is the blank line's "\r\n\r\n". A head of 60 bytes with a 10-byte body needs 74;
        // at 73 the method returns, and the head is parsed again when more arrives.
        const qsizetype total = headEnd + 4 + qsizetype(head.contentLength);
        if (connection.buffer.size() < total)
            return;
        head.request.body = connection.buffer.mid(headEnd + 4, qsizetype(head.contentLength));
        head.request.connection = connection.id;
        // Taken out before the handler is called, so what remains in the buffer begins with the
        // next request.
        connection.buffer.remove(0, total);

        const HttpAnswer answer = m_handler ? m_handler(head.request) : HttpAnswer{404, "text/plain", "no handler"};
        if (answer.delayMs > 0) {
            connection.busy = true;
            // The socket is the context: when the client goes away first, the answer is dropped with it.
            QTimer::singleShot(answer.delayMs, socket, [this, socket, answer, keepAlive = head.keepAlive] {
                auto again = m_connections.find(socket);
                if (again == m_connections.end())
                    return;
                // Cleared before process is called below, whose loop would otherwise not run and
                // would leave requests that arrived during the delay unanswered.
                again->second.busy = false;
                finish(socket, answer, keepAlive);
                if (keepAlive && m_connections.count(socket))
                    process(socket);
            });
            return;
        }
        finish(socket, answer, head.keepAlive);
        // A reset answer has erased the entry that the connection reference points into, so this
        // must return before the loop condition reads it.
        if (!m_connections.count(socket))
            return;
    }
}

void LoopbackHttpServer::finish(QTcpSocket *socket, const HttpAnswer &answer, bool keepAlive)
{
    if (answer.reset) {
        // A zero linger time makes the close send a reset instead of the orderly end of the stream.
        const linger hard{1, 0};
        ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        // abort can emit disconnected and so run forget already; the call after it then finds no
        // entry and does nothing.
        socket->abort();
        forget(socket);
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonPhrase(answer.status) + "\r\n";
    out += "Content-Type: " + answer.contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    for (const auto &[name, value] : answer.headers)
        out += name + ": " + value + "\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    out += answer.body;
    socket->write(out);
    if (!keepAlive) {
        // Set before disconnecting, since that may remove the entry, and indexing the table
        // afterwards would create a new one. The flag also stops further buffered requests from
        // being served while the answer drains.
        m_connections[socket].closing = true;
        socket->disconnectFromHost();
    }
}

void LoopbackHttpServer::refuse(QTcpSocket *socket, int status)
{
    // Always closes: after a bad head there is no telling where the next request would begin.
    finish(socket, HttpAnswer{status, "text/plain", reasonPhrase(status)}, false);
}

void LoopbackHttpServer::forget(QTcpSocket *socket)
{
    // Erasing succeeds only once per socket, so repeated calls schedule one deletion. It is
    // deferred because this can run inside one of the socket's own signals.
    if (m_connections.erase(socket))
        socket->deleteLater();
}

} // namespace testutil
