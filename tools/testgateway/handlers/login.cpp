// The demo's second account, Bruno Lima (co-worker 8 of the demo company), whose company chats over the media server:
// his sign-in answers as the demo account's does (demo/login.getLogin.json, the same password), with his own identity
// and the media-server chat destination. The demo account keeps the socket chat; scripts/demo runs a server for each.

#include "testgateway/DemoData.h"
#include "testgateway/TestGateway.h"
#include "testgateway/handlers/DemoHandlers.h"

namespace testgateway::handlers {

using platform::Value;
using testutil::GatewayReply;
using testutil::TestGateway;

namespace {

const char *const EmailDemo = "ana.souza@acme.example";
const char *const EmailMediaServer = "bruno.lima@acme.example";

void comoBruno(Value &reply)
{
    Value data = reply["data"];
    if (!data.has(u"codusuario"))
        return; // not a signed-in profile
    data.set(QStringLiteral("codusuario"), "8");
    Value config = data["config"];
    config.set(QStringLiteral("chat_destination"), "acme_novo");
    config.set(QStringLiteral("chat_porta"), "2038");
    Value perfil = data["perfil"];
    perfil.set(QStringLiteral("codusuario"), "8");
    perfil.set(QStringLiteral("nome"), "Bruno");
    perfil.set(QStringLiteral("sobrenome"), "Lima");
    perfil.set(QStringLiteral("apelido"), "Bruno Lima");
    perfil.set(QStringLiteral("drsramal"), "2032");
}

} // namespace

void login(TestGateway &gateway, const DemoData &demo)
{
    gateway.on(QStringLiteral("login.getLogin"), [demo](const Value &request) {
        if (!request["email"].looseEquals(Value(EmailMediaServer)))
            return demo.answer(request);
        Value comoDemo = request.deepCopy();
        comoDemo.set(QStringLiteral("email"), EmailDemo);
        return demo.answer(comoDemo, comoBruno);
    });
}

} // namespace testgateway::handlers
