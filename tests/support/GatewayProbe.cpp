#include "support/GatewayProbe.h"

#include "platform/wire/Envelope.h"
#include "platform/wire/GatewayCall.h"
#include "platform/wire/RemotingConnection.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>

namespace testutil {

using platform::RemotingConnection;
using platform::Value;

GatewayOutcome callGateway(const QString &url, const Value &request, int timeoutMs)
{
    const platform::Envelope envelope = platform::Envelope::fromSettings().value();
    GatewayOutcome outcome{QStringLiteral("none"), {}, {}};
    RemotingConnection connection;
    QEventLoop loop;
    const auto ended = [&](const char *kind) {
        return [&outcome, &loop, kind](const Value &value) {
            outcome.kind = QString::fromLatin1(kind);
            outcome.value = value;
            loop.quit();
        };
    };
    QObject::connect(&connection, &RemotingConnection::result, &loop, [&](const Value &value) {
        outcome.kind = QStringLiteral("result");
        const auto bytes = platform::GatewayCall::replyBytes(value);
        const auto reply = bytes ? envelope.unseal(bytes.value()) : platform::Result<Value>(bytes.error());
        if (reply)
            outcome.value = reply.value();
        else
            outcome.error = reply.errorMessage();
        loop.quit();
    });
    QObject::connect(&connection, &RemotingConnection::fault, &loop, ended("fault"));
    QObject::connect(&connection, &RemotingConnection::status, &loop, ended("status"));
    QObject::connect(&connection, &RemotingConnection::securityError, &loop, ended("securityError"));
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);

    connection.open(url);
    platform::GatewayCall::send(connection, envelope.seal(request));
    loop.exec();
    return outcome;
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace testutil
