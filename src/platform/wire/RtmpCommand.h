#pragma once

#include "platform/wire/Result.h"
#include "platform/wire/Value.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace platform {

// A command message: a name, a transaction id, a command object and any number of arguments, as AMF0 values one
// after another (one AMF0 context for the whole message). The AMF3 form of the message is the same after a
// leading zero byte, its values free to switch to AMF3.
struct RtmpCommand
{
    QString name;
    double transactionId = 0;
    Value commandObject = Value::null();
    std::vector<Value> arguments;

    // The AMF0 bytes, or the reason a value cannot be written.
    Result<QByteArray> encode() const;
    // Reads a command message's payload; `amf3Form` for a message of the AMF3 command type.
    static Result<RtmpCommand> decode(QByteArrayView payload, bool amf3Form = false);
};

} // namespace platform
