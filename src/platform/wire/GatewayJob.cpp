#include "platform/wire/GatewayJob.h"

#include "platform/wire/Envelope.h"
#include "platform/wire/GatewayCall.h"
#include "platform/wire/RemotingConnection.h"

#include <QNetworkAccessManager>
#include <QTimer>

namespace platform {

namespace {

// A failure found on this side of the wire, shaped as a fault so that every error handler reads one kind of record.
Value localFault(const char *code, const QString &why)
{
    return Value::record({{"faultCode", code}, {"faultString", why}, {"faultDetail", ""}});
}

} // namespace

GatewayJob *GatewayJob::start(QObject *context, const QString &address, const Value &request, Done done,
                              std::shared_ptr<QNetworkAccessManager> network)
{
    auto *job = new GatewayJob(context, std::move(done));
    job->send(address, request, std::move(network));
    return job;
}

std::shared_ptr<QNetworkAccessManager> GatewayJob::sharedNetwork()
{
    // A call may let go of it from inside one of the manager's own signals.
    return std::shared_ptr<QNetworkAccessManager>(new QNetworkAccessManager,
                                                  [](QNetworkAccessManager *manager) { manager->deleteLater(); });
}

GatewayJob::GatewayJob(QObject *context, Done done)
    : QObject(context)
    , m_done(std::move(done))
    , m_connection(new RemotingConnection(this))
{
    connect(m_connection, &RemotingConnection::result, this, &GatewayJob::onResult);
    connect(m_connection, &RemotingConnection::fault, this,
            [this](const Value &fault) { fail(GatewayFailure::Kind::Fault, fault["faultString"].toText(), fault); });
    connect(m_connection, &RemotingConnection::status, this, [this](const Value &event) {
        fail(GatewayFailure::Kind::Connection, event["description"].toText(), event);
    });
    connect(m_connection, &RemotingConnection::securityError, this,
            [this](const Value &event) { fail(GatewayFailure::Kind::Security, event["text"].toText(), event); });
}

GatewayJob::~GatewayJob() = default;

void GatewayJob::send(const QString &address, const Value &request, std::shared_ptr<QNetworkAccessManager> network)
{
    // Each call builds its own cipher. Without a valid key nothing is sent: the call fails as a fault would, after
    // start() has returned, like every other ending.
    Result<Envelope> envelope = Envelope::fromSettings();
    if (!envelope) {
        const QString why = envelope.errorMessage();
        QTimer::singleShot(0, this,
                           [this, why] { fail(GatewayFailure::Kind::Key, why, localFault("Client.Key", why)); });
        return;
    }
    m_envelope = std::make_unique<Envelope>(std::move(envelope).value());
    m_connection->setNetwork(std::move(network));
    m_connection->open(address);
    GatewayCall::send(*m_connection, m_envelope->seal(request));
}

void GatewayJob::onResult(const Value &result)
{
    const Result<QByteArray> bytes = GatewayCall::replyBytes(result);
    Result<Value> reply = bytes ? m_envelope->unseal(bytes.value()) : Result<Value>(bytes.error());
    if (reply && !reply.value().isRecord())
        reply = Result<Value>::failure(QStringLiteral("the gateway's reply is not a record (%1)")
                                           .arg(QLatin1StringView(reply.value().kindName())));
    if (!reply) {
        // A reply that cannot be read is a failed call, not an empty success.
        fail(GatewayFailure::Kind::Reply, reply.errorMessage(), localFault("Client.Data", reply.errorMessage()));
        return;
    }
    finish(std::move(reply).value());
}

void GatewayJob::fail(GatewayFailure::Kind kind, const QString &message, const Value &detail)
{
    finish(GatewayFailure{kind, message, detail});
}

void GatewayJob::finish(const GatewayResult &result)
{
    if (m_finished)
        return;
    m_finished = true;
    m_connection->close();
    // Gone at the next turn of the event loop; members stay valid until the answer returns.
    deleteLater();
    if (m_done)
        m_done(result);
}

} // namespace platform
