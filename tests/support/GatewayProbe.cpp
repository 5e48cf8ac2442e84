#include "support/GatewayProbe.h"

#include "platform/wire/GatewayJob.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>

namespace testutil {

using platform::Value;

GatewayOutcome callGateway(const QString &url, const Value &request, int timeoutMs)
{
    GatewayOutcome outcome{QStringLiteral("none"), {}, {}};
    QObject context;
    QEventLoop loop;
    platform::GatewayJob::start(&context, url, request, [&outcome, &loop](const platform::GatewayResult &result) {
        using Kind = platform::GatewayFailure::Kind;
        if (result) {
            outcome = {QStringLiteral("result"), result.value(), {}};
        } else if (result.error().kind == Kind::Reply) {
            outcome = {QStringLiteral("result"), {}, result.errorMessage()};
        } else {
            const Kind kind = result.error().kind;
            outcome = {kind == Kind::Fault          ? QStringLiteral("fault")
                           : kind == Kind::Security ? QStringLiteral("securityError")
                                                    : QStringLiteral("status"),
                       result.error().detail, result.errorMessage()};
        }
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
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
