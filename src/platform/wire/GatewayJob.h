#pragma once

#include "platform/wire/Result.h"
#include "platform/wire/Value.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace platform {

class Envelope;
class RemotingConnection;

// How a gateway call ended without a reply record.
struct GatewayFailure
{
    enum class Kind {
        Key, // the envelope key setting is no key: nothing was sent
        Fault, // the gateway answered with a remoting fault
        Connection, // the call failed on the way: refused, reset, timed out, an HTTP error, no remoting answer
        Security, // the TLS layer refused the server
        Reply, // an answer came back but does not open to a record (not bytes, bad padding, bad deflate, not JSON)
    };
    Kind kind = Kind::Connection;
    QString message; // why, for a person; never holds the key
    // What the other end said, as the caller's error handler receives it: the fault object, the connection's
    // event ({level: "error", code, description} or {type: "securityError", text}); for Key and Reply a fault
    // record of this side ({faultCode, faultString, faultDetail}).
    Value detail;
};

// The reply record {data, sincronia, sincroniaAmazon, timezone}, or how the call failed.
using GatewayResult = Result<Value, GatewayFailure>;

// One sealed call to the gateway: the request record as JSON, raw DEFLATE and DES under the key of the settings,
// sent as "handler.getResposta" on a remoting connection of its own; the answer opened again to a record. The job
// answers once, never from inside start(), and then deletes itself. It is a child of its context: when the context
// goes first, the call is aborted and nothing is answered.
class GatewayJob : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(const GatewayResult &result)>;

    // network: shared with other calls that follow one another (see RemotingConnection); null for one of its own.
    static GatewayJob *start(QObject *context, const QString &address, const Value &request, Done done,
                             std::shared_ptr<QNetworkAccessManager> network = {});

    // A network access manager that calls may share, deleted safely once the last of them lets it go.
    static std::shared_ptr<QNetworkAccessManager> sharedNetwork();

    ~GatewayJob() override;

private:
    GatewayJob(QObject *context, Done done);

    void send(const QString &address, const Value &request, std::shared_ptr<QNetworkAccessManager> network);
    void onResult(const Value &result);
    void finish(const GatewayResult &result);
    void fail(GatewayFailure::Kind kind, const QString &message, const Value &detail);

    Done m_done;
    RemotingConnection *m_connection;
    std::unique_ptr<Envelope> m_envelope;
    bool m_finished = false;
};

} // namespace platform
