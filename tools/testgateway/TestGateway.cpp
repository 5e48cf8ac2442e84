/*
 * Answers gateway calls and file requests over loopback HTTP, for code that needs a gateway to
 * talk to. Each request enters through serve(), which tries the routes first, then sends a POST to
 * serveCall() and a GET to serveFile(). serveCall() opens the packet, unseals the request, notes
 * it in the request list and hands it to a handler; answer() then turns the handler's GatewayReply
 * into HTTP. start() has to succeed before calls arrive, because it creates the envelope and
 * cipher that both steps dereference unchecked.
 */
#include "testgateway/TestGateway.h"

#include "platform/wire/Deflate.h"
#include "platform/wire/Des.h"
#include "platform/wire/GatewayCall.h"
#include "platform/wire/GatewayKey.h"
#include "platform/wire/RemotingPacket.h"
#include "platform/wire/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testutil {

using platform::Envelope;
using platform::GatewayCall;
using platform::RemotingMessage;
using platform::RemotingPacket;
using platform::Value;

namespace {

constexpr const char *AmfType = "application/x-amf";

HttpAnswer plain(int status, const QString &text)
{
    return HttpAnswer{status, "text/plain; charset=utf-8", text.toUtf8()};
}

// A reply that cannot be encoded becomes a 500 carrying the reason, so the client still gets an
// HTTP answer.
HttpAnswer packetAnswer(const platform::Result<QByteArray> &packet)
{
    if (!packet)
        return plain(500, QStringLiteral("the reply cannot be written: %1").arg(packet.errorMessage()));
    return HttpAnswer{200, AmfType, packet.value()};
}

// A file name inside the folder: no separators, no way up, nothing absolute.
bool isPlainName(const QString &name)
{
    // The ".." test looks anywhere in the name, so "a..b.png" is turned away as well as
    // "../b.png".
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QLatin1StringView(".."))
        && !name.contains(QChar(0)) && !QDir::isAbsolutePath(name) && name != QLatin1StringView(".");
}

// Goes by the last suffix in any case: "foto.PNG" is image/png, and a name without a suffix falls
// through to the generic type.
QByteArray contentTypeOf(const QString &name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1StringView("jpg") || suffix == QLatin1StringView("jpeg"))
        return "image/jpeg";
    if (suffix == QLatin1StringView("png"))
        return "image/png";
    if (suffix == QLatin1StringView("gif"))
        return "image/gif";
    if (suffix == QLatin1StringView("json"))
        return "application/json";
    return "application/octet-stream";
}

Value faultObject(const QString &why)
{
    return Value::record({{"faultCode", "Server.Processing"}, {"faultString", why}, {"faultDetail", ""}});
}

} // namespace

// Builds the record in clear; sealing waits until answer(), which holds the envelope. With
// everything absent the reply is an empty record.
GatewayReply GatewayReply::success(Value data, Clock clock)
{
    GatewayReply reply(Kind::Success);
    reply.m_value = Value::record();
    if (!data.isAbsent())
        reply.m_value.set(QStringLiteral("data"), std::move(data));
    if (!clock.sincronia.isAbsent())
        reply.m_value.set(QStringLiteral("sincronia"), clock.sincronia);
    if (!clock.sincroniaAmazon.isAbsent())
        reply.m_value.set(QStringLiteral("sincroniaAmazon"), clock.sincroniaAmazon);
    if (!clock.timezone.isAbsent())
        reply.m_value.set(QStringLiteral("timezone"), clock.timezone);
    return reply;
}

// On the wire an error is an ordinary sealed success whose data is the error record, unlike
// fault(), whose object is sent unsealed.
GatewayReply GatewayReply::error(Value record)
{
    return success(std::move(record));
}

GatewayReply GatewayReply::unknownMethod(const QString &method)
{
    return error(
        Value::record({{"error", true}, {"errno", -1}, {"msg", QStringLiteral("unknown method: %1").arg(method)}}));
}

GatewayReply GatewayReply::fault(Value faultObject)
{
    GatewayReply reply(Kind::Fault);
    reply.m_value = std::move(faultObject);
    return reply;
}

GatewayReply GatewayReply::httpStatus(int status)
{
    GatewayReply reply(Kind::HttpStatus);
    reply.m_status = status;
    return reply;
}

GatewayReply GatewayReply::damaged(Damage kind)
{
    GatewayReply reply(Kind::Damaged);
    reply.m_damage = kind;
    return reply;
}

GatewayReply GatewayReply::reset()
{
    return GatewayReply(Kind::Reset);
}

// Works on a copy, so a reply kept by a handler can be sent again without the delay.
GatewayReply GatewayReply::delayed(int ms) const
{
    GatewayReply reply = *this;
    reply.m_delayMs = ms;
    return reply;
}

TestGateway::TestGateway(QObject *parent)
    : QObject(parent)
{
    m_http.setHandler([this](const HttpRequest &request) { return serve(request); });
}

TestGateway::~TestGateway() = default;

// The key is read first: if that fails, the error is returned and nothing listens. Envelope and
// cipher are in place before the port opens, so no call can find them empty.
platform::Status TestGateway::start(quint16 port)
{
    const platform::Result<platform::GatewayKey> key = platform::GatewayKey::fromSettings();
    if (!key)
        return key.error();
    m_envelope.emplace(key.value(), platform::settings::inflateCap());
    m_des.emplace(key.value().bytes());
    return m_http.listen(port);
}

QString TestGateway::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

// Calls that could not be decoded were recorded with an empty method, so asking for a
// folder.metodo name leaves them out.
QList<Value> TestGateway::requestsTo(const QString &method) const
{
    QList<Value> result;
    for (const GatewayRequest &request : m_requests) {
        if (request.method == method)
            result.append(request.request);
    }
    return result;
}

QString TestGateway::methodOf(const Value &request)
{
    return request["folder"].toText() + u'.' + request["metodo"].toText();
}

void TestGateway::on(const QString &method, Handler handler)
{
    m_handlers.insert(method, std::move(handler));
}

// An empty handler brings back the unknown-method record, since serveCall() tests the handler
// before calling it.
void TestGateway::setFallback(Handler handler)
{
    m_fallback = std::move(handler);
}

void TestGateway::serveFiles(const QString &prefix, const QString &folder)
{
    m_files.append({prefix, folder});
}

// A replaced route keeps its place in the list, which matters because serve() takes the first
// prefix that matches: with "/a" added before "/a/b", a request for "/a/b/c" goes to "/a".
void TestGateway::route(const QString &prefix, Route route)
{
    for (auto &[held, earlier] : m_routes) {
        if (held == prefix) {
            earlier = std::move(route);
            return;
        }
    }
    m_routes.append({prefix, std::move(route)});
}

HttpAnswer TestGateway::serve(const HttpRequest &request)
{
    if (request.method == "POST" || request.method == "GET") {
        for (const auto &[prefix, route] : m_routes) {
            if (request.path.startsWith(prefix))
                return route(request);
        }
    }
    if (request.method == "POST") {
        if (request.path == centralPath() || request.path == developmentPath())
            return serveCall(request);
        return plain(404, QStringLiteral("no gateway at %1").arg(request.path));
    }
    if (request.method == "GET")
        return serveFile(request);
    return plain(405, QStringLiteral("only POST and GET are served"));
}

HttpAnswer TestGateway::serveCall(const HttpRequest &http)
{
    GatewayRequest record{http.path, {}, {}, {}, http.headers.value("content-type"), http.connection};
    // Keeps the failed call in the request list with its reason; the caller still has to send the
    // answer.
    const auto refuse = [&](const QString &why) {
        record.error = why;
        m_requests.append(record);
    };

    const platform::Result<RemotingPacket> packet = RemotingPacket::read(http.body);
    // Without a message there is no response name to address a fault to, so this failure is a
    // plain HTTP 400. Later failures can be sent as remoting faults.
    if (!packet || packet.value().messages.empty()) {
        refuse(packet ? QStringLiteral("a packet without messages") : packet.errorMessage());
        return plain(400, record.error);
    }
    // Only the first message of a packet is served; further ones get no reply.
    const RemotingMessage &call = packet.value().messages.front();
    const platform::Result<QByteArray> sealed = GatewayCall::requestBytes(call);
    if (!sealed) {
        refuse(sealed.errorMessage());
        return answer(GatewayReply::fault(faultObject(record.error)), call.response);
    }
    const platform::Result<Value> request = m_envelope->unseal(sealed.value());
    if (!request || !request.value().isRecord()) {
        refuse(request ? QStringLiteral("the request is not a record") : request.errorMessage());
        return answer(GatewayReply::fault(faultObject(record.error)), call.response);
    }

    record.request = request.value();
    record.method = methodOf(record.request);
    // Recorded before the handler runs, so a handler that looks at requests() finds its own call
    // last.
    m_requests.append(record);
    // Held as a copy, so a handler may call on() for its own method without destroying the
    // function being run.
    const Handler handler = m_handlers.value(record.method, m_fallback);
    const GatewayReply reply = handler ? handler(record.request) : GatewayReply::unknownMethod(record.method);
    return answer(reply, call.response);
}

HttpAnswer TestGateway::answer(const GatewayReply &reply, const QString &response) const
{
    HttpAnswer out;
    switch (reply.m_kind) {
    case GatewayReply::Kind::Success: {
        const Value sealed = Value::bytes(m_envelope->seal(reply.m_value));
        out = packetAnswer(RemotingPacket::writeReplies({RemotingPacket::result(response, sealed)}));
        break;
    }
    case GatewayReply::Kind::Fault:
        out = packetAnswer(RemotingPacket::writeReplies({RemotingPacket::fault(response, reply.m_value)}));
        break;
    case GatewayReply::Kind::HttpStatus:
        out = plain(reply.m_status, QStringLiteral("status %1").arg(reply.m_status));
        break;
    case GatewayReply::Kind::Reset:
        out.reset = true;
        break;
    case GatewayReply::Kind::Damaged: {
        const QByteArray text = R"({"data":{"vazio":true}})";
        const platform::Des &des = *m_des;
        QByteArray bytes;
        switch (reply.m_damage) {
        case GatewayReply::Damage::Padding: {
            // Whole blocks whose last byte is 0, enciphered without a pad block: 0 is never a valid pad.
            QByteArray packed = platform::Deflate::deflateRaw(text);
            // Adds 1 to 8 zeros, never none: 21 bytes get 3 and become 24, while 24 get 8 and
            // become 32. The last byte is therefore 0 whatever the length.
            packed.append(8 - packed.size() % 8, '\0');
            bytes = des.encrypt(packed);
            // The input was already whole blocks, so the cipher's own padding fills a separate
            // final block; dropping those 8 bytes leaves the zero-ended block last.
            bytes.chop(8);
            break;
        }
        case GatewayReply::Damage::ZlibHeader:
            bytes = des.encrypt(qCompress(text).mid(4)); // qCompress puts a length before the zlib stream
            break;
        case GatewayReply::Damage::NotJson:
            bytes = m_envelope->sealText("<html><body>Fatal error</body></html>");
            break;
        case GatewayReply::Damage::NotBytes:
            out = packetAnswer(RemotingPacket::writeReplies({RemotingPacket::result(response, "not bytes")}));
            break;
        case GatewayReply::Damage::NotAPacket:
            out = HttpAnswer{200, AmfType, "<html><body>Fatal error</body></html>"};
            break;
        }
        // Shared by the kinds that produce cipher bytes. The other two have already set the answer
        // and leave this empty.
        if (!bytes.isEmpty())
            out = packetAnswer(RemotingPacket::writeReplies({RemotingPacket::result(response, Value::bytes(bytes))}));
        break;
    }
    }
    // Set after the switch because most branches replace the whole answer, which would wipe an
    // earlier delay.
    out.delayMs = reply.m_delayMs;
    return out;
}

HttpAnswer TestGateway::serveFile(const HttpRequest &http) const
{
    for (const auto &[prefix, folder] : m_files) {
        if (!http.path.startsWith(prefix))
            continue;
        // The prefix needs its final slash: "/img/" turns "/img/a.png" into "a.png", but "/img"
        // leaves "/a.png", which is refused for its separator.
        const QString name = http.path.mid(prefix.size());
        // A refused name or a missing file ends the search with a 404; later folders under a
        // matching prefix are not tried.
        if (!isPlainName(name))
            break;
        QFile file(QDir(folder).filePath(name));
        if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
            break;
        return HttpAnswer{200, contentTypeOf(name), file.readAll()};
    }
    return plain(404, QStringLiteral("not found"));
}

} // namespace testutil
