#include "testmediaserver/ChatMediaApplication.h"

#include "testmediaserver/MediaServerClient.h"
#include "testmediaserver/TestMediaServer.h"

#include <QDateTime>

using platform::Value;

namespace testutil {

namespace {

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

ChatMediaApplication::ChatMediaApplication(TestMediaServer &server, const QString &companyKey, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_key(companyKey)
{
    server.setConnectHandler([this](MediaServerClient &, const platform::RtmpCommand &connect) {
        const Value empresa = connect.arguments.size() > 3 ? connect.arguments[3] : Value();
        const Value hash = empresa.get(u"hash");
        if (!m_accepting || !hash.isText() || hash.textValue() != m_key || m_key.isEmpty()) {
            ++m_refused;
            return TestMediaServer::Verdict{false,
                                            m_accepting ? QStringLiteral("Invalid company key.")
                                                        : QStringLiteral("Connections are refused.")};
        }
        return TestMediaServer::Verdict{};
    });
    connect(&server, &TestMediaServer::clientAccepted, this, &ChatMediaApplication::welcome);
    connect(&server, &TestMediaServer::clientClosed, this, &ChatMediaApplication::farewell);

    const auto answerNull = [](MediaServerClient &, const std::vector<Value> &) {
        return TestMediaServer::Reply{false, Value::null()};
    };
    server.setCallHandler(QStringLiteral("sinalizarConectado"), answerNull);
    server.setCallHandler(QStringLiteral("desconectar"), answerNull);
    server.setCallHandler(
        QStringLiteral("enviarToOperador"), [this](MediaServerClient &from, const std::vector<Value> &arguments) {
            return TestMediaServer::Reply{false, relayMessage(from, arguments.empty() ? Value() : arguments.front())};
        });
    server.setCallHandler(QStringLiteral("enviarCRecToOperador"),
                          [this](MediaServerClient &from, const std::vector<Value> &arguments) {
                              relayReceipt(from, arguments.empty() ? Value() : arguments.front());
                              return TestMediaServer::Reply{false, Value::null()};
                          });
}

Value ChatMediaApplication::operatorOf(const MediaServerClient &client)
{
    const auto &arguments = client.connectCommand().arguments;
    return arguments.size() > 1 ? arguments[1] : Value();
}

bool ChatMediaApplication::counts(const MediaServerClient *client) const
{
    return client->accepted() && !m_replaced.contains(client->id());
}

MediaServerClient *ChatMediaApplication::clientOf(const Value &codusuario) const
{
    for (MediaServerClient *client : m_server.clients()) {
        if (counts(client) && operatorOf(*client).get(u"codusuario").looseEquals(codusuario))
            return client;
    }
    return nullptr;
}

void ChatMediaApplication::welcome(MediaServerClient *client)
{
    const Value user = operatorOf(*client);
    if (MediaServerClient *earlier = clientOf(user.get(u"codusuario")); earlier && earlier != client) {
        m_replaced.insert(earlier->id());
        earlier->call(QStringLiteral("onOperadorConectouOutroComputador"), {user});
    }
    Value others = Value::list();
    for (MediaServerClient *other : m_server.clients()) {
        if (other != client && counts(other)) {
            others.append(operatorOf(*other));
            other->call(QStringLiteral("onOperadorConectou"), {user});
        }
    }
    client->call(QStringLiteral("onConnectOperador"), {others, Value::list(), Value::list()});
}

void ChatMediaApplication::farewell(MediaServerClient *client)
{
    // A replaced connection's user is still connected, from his other computer.
    if (m_replaced.remove(client->id()) || !client->accepted())
        return;
    for (MediaServerClient *other : m_server.clients()) {
        if (other != client && counts(other))
            other->call(QStringLiteral("onOperadorDesconectou"), {operatorOf(*client)});
    }
}

Value ChatMediaApplication::relayMessage(MediaServerClient &from, const Value &message)
{
    if (!message.isRecord())
        return Value::null();
    Value stamped = message.deepCopy();
    stamped.set(QStringLiteral("dataenviou"), now());
    // A one-to-one conversation's id is "<sigla>_<code>_<code>@".
    const QString conversation = stamped.get(u"idjanela").toText();
    const QString codes = conversation.section(u'@', 0, 0).section(u'_', 1);
    for (const QString &code : codes.split(u'_', Qt::SkipEmptyParts)) {
        MediaServerClient *to = clientOf(Value(code));
        if (to && to != &from)
            to->call(QStringLiteral("onEnviadoFromOperador"), {stamped});
    }
    return stamped;
}

void ChatMediaApplication::relayReceipt(MediaServerClient &from, const Value &receipt)
{
    if (!receipt.isRecord())
        return;
    Value relayed = receipt.deepCopy();
    relayed.set(QStringLiteral("datarecebeu"), now());
    relayed.set(QStringLiteral("codusuariorecebeu"), operatorOf(from).get(u"codusuario"));
    if (MediaServerClient *to = clientOf(relayed.get(u"codusuario")); to && to != &from)
        to->call(QStringLiteral("onEnviadoCRecFromOperador"), {relayed});
}

} // namespace testutil
