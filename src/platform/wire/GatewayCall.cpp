#include "platform/wire/GatewayCall.h"

#include "platform/wire/RemotingConnection.h"

namespace platform {

std::vector<Value> GatewayCall::arguments(const QByteArray &sealedRequest)
{
    return {Value::record({{"request", Value::bytes(sealedRequest)}})};
}

void GatewayCall::send(RemotingConnection &connection, const QByteArray &sealedRequest)
{
    connection.call(method(), arguments(sealedRequest));
}

Result<QByteArray> GatewayCall::replyBytes(const Value &result)
{
    if (!result.isBytes())
        return Result<QByteArray>::failure(
            QStringLiteral("the gateway's result is not a byte array (%1)").arg(QLatin1StringView(result.kindName())));
    return result.bytesValue();
}

Result<QByteArray> GatewayCall::requestBytes(const RemotingMessage &call)
{
    using R = Result<QByteArray>;
    if (call.target != method())
        return R::failure(QStringLiteral("the call is to \"%1\", not to \"%2\"").arg(call.target, method()));
    const Value request = call.body.at(0).get("request");
    if (call.body.size() != 1 || !request.isBytes())
        return R::failure(QStringLiteral("the call's argument is not {request: bytes}"));
    return request.bytesValue();
}

} // namespace platform
