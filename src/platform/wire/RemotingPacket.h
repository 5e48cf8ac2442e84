#pragma once

#include "platform/wire/Result.h"
#include "platform/wire/Value.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace platform {

// One message of a remoting packet: a call ("handler.getResposta" answered under "/1") or a reply to one
// ("/1/onResult" or "/1/onStatus", response "null").
struct RemotingMessage
{
    QString target;
    QString response;
    // A call: a List of its arguments. A reply: the result, or the fault object of an onStatus reply.
    Value body;
};

// The remoting packet that an HTTP gateway exchanges: big-endian u16 version, u16 header count, headers, u16
// message count, messages (u16-prefixed target and response, u32 body length, an AMF0 body). Both directions are
// here: the client writes calls and reads replies; the local gateway reads calls and writes replies.
class RemotingPacket
{
public:
    enum class ReplyKind { Result, Fault, NotAReply };

    quint16 version = 3;
    std::vector<RemotingMessage> messages;

    // Accepts versions 0 and 3; headers are read past and dropped; a body length of 0xFFFFFFFF means unknown.
    // Each header and body is a fresh AMF0 context.
    static Result<RemotingPacket> read(QByteArrayView packet);

    // A version-3 packet without headers. A call's body is an AMF0 strict array of its arguments, each switched
    // to AMF3; a call whose body is not a List is refused.
    static Result<QByteArray> writeCalls(const std::vector<RemotingMessage> &calls);
    // A version-3 packet without headers whose bodies are each one value switched to AMF3.
    static Result<QByteArray> writeReplies(const std::vector<RemotingMessage> &replies);

    // The reply to the call answered under `response` ("/1").
    static RemotingMessage result(const QString &response, Value value);
    static RemotingMessage fault(const QString &response, Value faultObject);
    // onResult or onStatus, from the reply's target.
    static ReplyKind replyKind(const RemotingMessage &message);
};

} // namespace platform
