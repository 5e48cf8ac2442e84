#pragma once

#include "platform/wire/RemotingPacket.h"
#include "platform/wire/Result.h"
#include "platform/wire/Value.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace platform {

class RemotingConnection;

// The gateway's one remote method: "handler.getResposta" with one argument, an anonymous object whose only
// member `request` is the sealed request as a byte array; its result is the sealed reply as a byte array. Both
// ends use this, the client to call and the local gateway to read the call, so the shape is written down once.
class GatewayCall
{
public:
    static QString method() { return QStringLiteral("handler.getResposta"); }

    // The call's arguments: [{request: sealedRequest}].
    static std::vector<Value> arguments(const QByteArray &sealedRequest);
    // Sends the call on a connected connection; its result or failure comes through the connection's signals.
    static void send(RemotingConnection &connection, const QByteArray &sealedRequest);
    // The sealed reply that a call's result carries; fails when the result is not a byte array.
    static Result<QByteArray> replyBytes(const Value &result);
    // The sealed request of a received call; fails when the message is not this call or lacks the bytes.
    static Result<QByteArray> requestBytes(const RemotingMessage &call);
};

} // namespace platform
