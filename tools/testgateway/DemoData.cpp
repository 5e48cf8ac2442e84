/*
 * Answers gateway requests from JSON files read once into memory. Loading checks every file name
 * and reply and stops at the first problem, so a data set that loads holds only replies of a known
 * shape. A request is then reduced to its method name, the replies stored for it are tried in file
 * order, and the first whose conditions hold is turned into a gateway reply. Handlers can alter a
 * private copy of that reply on the way out.
 */
#include "testgateway/DemoData.h"

#include "testgateway/handlers/FormulariosDemo.h"

#include <QDir>
#include <QFile>

namespace testgateway {

using platform::Result;
using platform::Value;
using testutil::GatewayReply;
using testutil::TestGateway;

namespace {

// Each condition must hold, while request fields that "when" doesn't name are ignored. With no
// conditions the loop has nothing to reject and the reply matches.
bool matches(const Value &when, const Value &request)
{
    for (const platform::Member &m : when.members()) {
        if (!request.get(m.key).looseEquals(m.value))
            return false;
    }
    return true;
}

GatewayReply replyOf(const Value &reply)
{
    // The order decides when a record has several of these members: "fault" wins over "error", and
    // "error" over "data".
    if (reply.has("fault"))
        return GatewayReply::fault(reply["fault"]);
    if (reply.has("error"))
        return GatewayReply::error(reply["error"]);
    return GatewayReply::success(reply["data"], {reply["sincronia"], reply["sincroniaAmazon"], reply["timezone"]});
}

// Only what is a reply: a record with a known member, and a "when" that is a record.
QString checkReply(const Value &reply)
{
    if (!reply.isRecord())
        return QStringLiteral("a reply is not an object");
    if (!reply.has("data") && !reply.has("error") && !reply.has("fault"))
        return QStringLiteral("a reply has none of \"data\", \"error\" and \"fault\"");
    if (reply.has("when") && !reply["when"].isRecord())
        return QStringLiteral("\"when\" is not an object");
    return {};
}

} // namespace

Result<DemoData> DemoData::load(const QString &folder, quint16 port)
{
    const QDir dir(folder);
    if (!dir.exists())
        return Result<DemoData>::failure(QStringLiteral("no demo data folder %1").arg(folder));
    DemoData demo;
    for (const QFileInfo &info : dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        const auto fail = [&info](const QString &why) {
            return Result<DemoData>::failure(QStringLiteral("%1: %2").arg(info.filePath(), why));
        };
        const QString method = info.completeBaseName();
        // Exactly one inner dot, with text on both sides: "conta.login.json" gives the key
        // "conta.login", while "login.json" and "a.b.c.json" are refused.
        if (method.count(u'.') != 1 || method.startsWith(u'.') || method.endsWith(u'.'))
            return fail(QStringLiteral("not named <folder>.<metodo>.json"));
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            return fail(file.errorString());
        // Replaced in the raw text before parsing, so the placeholder may stand inside a string or
        // as a bare number, which would not be valid JSON until it is filled in.
        const QByteArray text = file.readAll().replace("${port}", QByteArray::number(port));
        const Result<Value> value = Value::fromJson(text);
        if (!value)
            return fail(value.errorMessage());
        // A single reply is wrapped into a list of one, so that answer can walk every entry the
        // same way.
        const Value replies = value.value().isList() ? value.value() : Value::list({value.value()});
        for (const Value &reply : replies.items()) {
            if (const QString why = checkReply(reply); !why.isEmpty())
                return fail(why);
        }
        demo.m_replies.insert(method, replies);
    }
    return demo;
}

GatewayReply DemoData::answer(const Value &request) const
{
    return answer(request, {});
}

GatewayReply DemoData::answer(const Value &request, const std::function<void(Value &reply)> &adjust) const
{
    const QString method = TestGateway::methodOf(request);
    // File order matters: a reply without "when" hides the ones after it, so it belongs last. An
    // unknown method gives nothing to walk and falls through to unknownMethod.
    for (const Value &reply : m_replies.value(method).items()) {
        if (!matches(reply["when"], request))
            continue;
        if (!adjust)
            return replyOf(reply);
        // The stored reply serves later requests too; adjusting it directly would carry one
        // request's changes into the next.
        Value copy = reply.deepCopy();
        adjust(copy);
        return replyOf(copy);
    }
    return GatewayReply::unknownMethod(method);
}

} // namespace testgateway

namespace testgateway {

handlers::FormulariosDemo &DemoData::formularios() const
{
    // Built on the first call and returned by later ones, so every handler works on the same
    // object.
    if (!m_formularios)
        m_formularios.reset(new handlers::FormulariosDemo(*this));
    return *m_formularios;
}

} // namespace testgateway
