#pragma once

#include "platform/wire/Envelope.h"
#include "platform/wire/Result.h"
#include "platform/wire/Value.h"
#include "testgateway/LoopbackHttpServer.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace testutil {

// What the local gateway answers to one request.
class GatewayReply
{
public:
    // Replies that cannot be read at one step or another of the client's decoding.
    enum class Damage {
        Padding, // the last block deciphers to a bad padding
        ZlibHeader, // the text compressed as a zlib stream (with its header) instead of raw deflate
        NotJson, // sealed text that is not JSON
        NotBytes, // the call's result is a text, not a byte array
        NotAPacket, // an HTTP 200 whose body is not a remoting packet
    };
    // The clock members of a successful reply; absent ones are not sent.
    struct Clock
    {
        platform::Value sincronia;
        platform::Value sincroniaAmazon;
        platform::Value timezone;
    };

    // {data, sincronia, sincroniaAmazon, timezone}; an absent data is left out.
    static GatewayReply success(platform::Value data, Clock clock = {});
    // {data: record}: the error record, e.g. {error: true, errno: -1000, msg: "...", tipo: 1001}.
    static GatewayReply error(platform::Value record);
    // The error record of an unknown method.
    static GatewayReply unknownMethod(const QString &method);
    // A remoting fault under "/1/onStatus".
    static GatewayReply fault(platform::Value faultObject);
    static GatewayReply httpStatus(int status);
    static GatewayReply damaged(Damage kind);
    // The connection is reset instead of answered.
    static GatewayReply reset();

    // The same reply, sent after ms milliseconds.
    GatewayReply delayed(int ms) const;

private:
    friend class TestGateway;
    enum class Kind { Success, Fault, HttpStatus, Damaged, Reset };
    GatewayReply(Kind kind)
        : m_kind(kind)
    { }

    Kind m_kind;
    platform::Value m_value; // the whole reply record, or the fault object
    int m_status = 200;
    Damage m_damage = Damage::Padding;
    int m_delayMs = 0;
};

// One request as the gateway received it.
struct GatewayRequest
{
    QString path;
    QString method; // folder + "." + metodo
    platform::Value request; // the decoded request record; absent when it could not be decoded
    QString error; // why it could not be decoded
    QByteArray contentType;
    int connection = 0; // which TCP connection carried it (1, 2, ... in the order they were accepted)
};

// The local gateway: a loopback HTTP server that speaks the gateway protocol. It reads the remoting call on
// either gateway path, unseals the request, answers from the handler registered for its folder.metodo (an
// error record for a method without one) and records every request. It can also serve the files of a folder.
//
//   TestGateway gw;
//   QVERIFY(gw.start());
//   gw.on("login.getDominio", [](const Value &request) { return GatewayReply::success(data); });
//   ... call gw.url() ...
//   QCOMPARE(gw.requests().at(0).method, "login.getDominio");
class TestGateway : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<GatewayReply(const platform::Value &request)>;

    static QString centralPath() { return QStringLiteral("/services/handlernew.php"); }
    static QString developmentPath() { return QStringLiteral("/korvana/services/handlernew.php"); }
    // The folder.metodo that a request record names.
    static QString methodOf(const platform::Value &request);

    explicit TestGateway(QObject *parent = nullptr);
    ~TestGateway() override;

    // Listens on 127.0.0.1 (port 0: any free port) under the envelope key of the settings.
    platform::Status start(quint16 port = 0);
    quint16 port() const { return m_http.port(); }
    QString url(const QString &path = developmentPath()) const;

    // The handler of one folder.metodo; a later one replaces it.
    void on(const QString &method, Handler handler);
    // The handler of every method without its own; by default the unknown-method error record.
    void setFallback(Handler handler);
    // GET prefix + name answers the file name of the folder; only plain names inside it are served.
    void serveFiles(const QString &prefix, const QString &folder);
    // GET and POST of a path under the prefix are answered by the route, before the gateway paths and the files;
    // a later route for the same prefix replaces the earlier one.
    using Route = std::function<HttpAnswer(const HttpRequest &request)>;
    void route(const QString &prefix, Route route);

    const QList<GatewayRequest> &requests() const { return m_requests; }
    // The decoded request records of one folder.metodo, in the order they came.
    QList<platform::Value> requestsTo(const QString &method) const;
    void clear() { m_requests.clear(); }
    int openConnections() const { return m_http.openConnections(); }

private:
    HttpAnswer serve(const HttpRequest &request);
    HttpAnswer serveCall(const HttpRequest &http);
    HttpAnswer serveFile(const HttpRequest &http) const;
    HttpAnswer answer(const GatewayReply &reply, const QString &response) const;

    LoopbackHttpServer m_http;
    std::optional<platform::Envelope> m_envelope;
    std::optional<platform::Des> m_des; // for the damaged replies, which the envelope would not make
    QHash<QString, Handler> m_handlers;
    Handler m_fallback;
    QList<std::pair<QString, QString>> m_files; // prefix, folder
    QList<std::pair<QString, Route>> m_routes; // prefix, route
    QList<GatewayRequest> m_requests;
};

} // namespace testutil
