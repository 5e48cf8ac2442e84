#include "testmediaserver/TestMediaServer.h"

#include "testmediaserver/MediaServerClient.h"

#include <QRandomGenerator>
#include <QTcpSocket>

using platform::Value;

namespace testutil {

TestMediaServer::TestMediaServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_rtmp, &QTcpServer::newConnection, this, &TestMediaServer::acceptSocket);
    m_clock.start();
}

TestMediaServer::~TestMediaServer()
{
    for (const QPointer<MediaServerClient> &client : std::as_const(m_clients)) {
        if (client)
            client->disconnect();
    }
}

platform::Status TestMediaServer::listen(quint16 rtmpPort, int tunnelPort)
{
    if (!m_rtmp.listen(QHostAddress::LocalHost, rtmpPort))
        return platform::Status::failure(
            QStringLiteral("cannot listen on port %1: %2").arg(rtmpPort).arg(m_rtmp.errorString()));
    if (tunnelPort < 0)
        return {};
    m_tunnel = new LoopbackHttpServer(this);
    m_tunnel->setHandler([this](const HttpRequest &request) { return tunnelRequest(request); });
    return m_tunnel->listen(quint16(tunnelPort));
}

QString TestMediaServer::url(bool tunnel, const QString &app) const
{
    return QStringLiteral("%1://127.0.0.1:%2/%3")
        .arg(QLatin1StringView(tunnel ? "rtmpt" : "rtmp"))
        .arg(tunnel ? tunnelPort() : rtmpPort())
        .arg(app);
}

std::vector<MediaServerCall> TestMediaServer::callsOf(const QString &method) const
{
    std::vector<MediaServerCall> out;
    for (const MediaServerCall &call : m_calls) {
        if (call.method == method)
            out.push_back(call);
    }
    return out;
}

QList<MediaServerClient *> TestMediaServer::clients() const
{
    QList<MediaServerClient *> out;
    for (const QPointer<MediaServerClient> &client : m_clients) {
        if (client && client->open())
            out.append(client);
    }
    return out;
}

MediaServerClient *TestMediaServer::lastClient() const
{
    const QList<MediaServerClient *> open = clients();
    return open.isEmpty() ? nullptr : open.last();
}

MediaServerClient *TestMediaServer::addClient(bool tunnelled, std::function<void(const QByteArray &)> write,
                                              std::function<void()> drop)
{
    auto *client = new MediaServerClient(this, m_nextClient++, tunnelled, std::move(write), std::move(drop));
    m_clients.append(client);
    return client;
}

void TestMediaServer::forget(MediaServerClient *client)
{
    emit clientClosed(client);
    client->deleteLater();
}

void TestMediaServer::acceptSocket()
{
    while (QTcpSocket *socket = m_rtmp.nextPendingConnection()) {
        const QPointer<QTcpSocket> guard(socket);
        MediaServerClient *client = addClient(
            false,
            [guard](const QByteArray &bytes) {
                if (guard)
                    guard->write(bytes);
            },
            [guard] {
                if (guard)
                    guard->disconnectFromHost();
            });
        const QPointer<MediaServerClient> peer(client);
        connect(socket, &QTcpSocket::readyRead, client, [socket, peer] {
            if (peer)
                peer->receive(socket->readAll());
        });
        connect(socket, &QTcpSocket::disconnected, this, [socket, peer] {
            if (peer)
                peer->ended();
            socket->deleteLater();
        });
    }
}

TestMediaServer::Verdict TestMediaServer::verdict(MediaServerClient &client, const platform::RtmpCommand &connect)
{
    return m_onConnect ? m_onConnect(client, connect) : Verdict{};
}

TestMediaServer::Reply TestMediaServer::reply(MediaServerClient &client, const platform::RtmpCommand &call)
{
    m_calls.push_back(MediaServerCall{client.id(), call.name, call.arguments, call.transactionId});
    const QPointer<MediaServerClient> guard(&client);
    emit callReceived(m_calls.back());
    if (!guard)
        return {};
    const auto it = m_onCall.find(call.name);
    if (it == m_onCall.end())
        return Reply{false, Value::null()};
    const CallHandler handler = it->second;
    return handler(client, call.arguments);
}

HttpAnswer TestMediaServer::tunnelRequest(const HttpRequest &request)
{
    const QStringList parts = request.path.split(u'/', Qt::SkipEmptyParts);
    TunnelRequest seen;
    seen.command = parts.value(0);
    seen.bodySize = request.body.size();
    seen.atMs = m_clock.elapsed();
    HttpAnswer answer;
    answer.contentType = "application/x-fcs";
    const HttpAnswer notFound{404, "text/plain", "not found", 0, false};

    if (request.method != "POST" || parts.isEmpty()) {
        m_tunnelRequests.push_back(seen);
        return notFound;
    }
    if (m_refusal != 0) {
        m_tunnelRequests.push_back(seen);
        return HttpAnswer{m_refusal, "text/plain", "refused", 0, false};
    }
    if (seen.command == QLatin1StringView("open") && parts.size() == 2) {
        m_tunnelRequests.push_back(seen);
        QString id;
        do {
            id = QString::number(QRandomGenerator::global()->bounded(1000000000u, 4000000000u));
        } while (m_tunnels.count(id));
        Tunnel &tunnel = m_tunnels[id];
        tunnel.client = addClient(
            true,
            [this, id](const QByteArray &bytes) {
                const auto it = m_tunnels.find(id);
                if (it != m_tunnels.end())
                    it->second.output += bytes;
            },
            [] {});
        answer.body = id.toLatin1() + '\n';
        return answer;
    }
    if (parts.size() != 3) {
        seen.command = request.path;
        m_tunnelRequests.push_back(seen);
        return notFound;
    }
    seen.session = parts[1];
    seen.sequence = parts[2].toULongLong();
    m_tunnelRequests.push_back(seen);
    const auto it = m_tunnels.find(parts[1]);
    if (it == m_tunnels.end())
        return notFound;
    const QPointer<MediaServerClient> client = it->second.client;
    if (seen.command == QLatin1StringView("close")) {
        m_tunnels.erase(it);
        if (client)
            client->ended();
        answer.body = QByteArray(1, '\0');
        return answer;
    }
    if (seen.command == QLatin1StringView("send")) {
        if (client)
            client->receive(request.body);
    } else if (seen.command != QLatin1StringView("idle")) {
        return notFound;
    }
    const auto now = m_tunnels.find(parts[1]);
    if (now == m_tunnels.end())
        return notFound;
    Tunnel &tunnel = now->second;
    tunnel.lastSequence = seen.sequence;
    const QByteArray output = std::exchange(tunnel.output, QByteArray());
    if (!output.isEmpty()) {
        tunnel.interval = 1;
        tunnel.emptyReplies = 0;
    } else if (++tunnel.emptyReplies >= 10 && tunnel.interval < 0x21) {
        tunnel.interval = tunnel.interval * 2 - 1 + (tunnel.interval == 1 ? 2 : 0);
        tunnel.emptyReplies = 0;
    }
    const int interval = m_fixedInterval > 0 ? m_fixedInterval : tunnel.interval;
    answer.body = char(interval) + output;
    // A client the server closed hears so at its next request, once what was left for it went out.
    if (!client || !client->open())
        m_tunnels.erase(now);
    return answer;
}

} // namespace testutil
