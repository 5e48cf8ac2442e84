#include "platform/wire/RtmpCommand.h"

#include "platform/wire/Amf0Reader.h"
#include "platform/wire/Amf0Writer.h"

namespace platform {

Result<QByteArray> RtmpCommand::encode() const
{
    Amf0Writer writer;
    writer.writeValue(Value(name));
    writer.writeValue(Value(transactionId));
    writer.writeValue(commandObject);
    for (const Value &argument : arguments)
        writer.writeValue(argument);
    if (!writer.status().ok())
        return Result<QByteArray>::failure(writer.status().errorMessage());
    return writer.data();
}

Result<RtmpCommand> RtmpCommand::decode(QByteArrayView payload, bool amf3Form)
{
    const auto failure = [](const QString &why) {
        return Result<RtmpCommand>::failure(QStringLiteral("invalid command message: %1").arg(why));
    };
    qsizetype start = 0;
    if (amf3Form) {
        if (payload.isEmpty() || payload[0] != 0)
            return failure(QStringLiteral("the AMF3 form does not start with a zero byte"));
        start = 1;
    }
    Amf0Reader reader(payload, start);
    RtmpCommand command;
    auto name = reader.readValue();
    if (!name)
        return failure(name.errorMessage());
    if (!name.value().isText())
        return failure(QStringLiteral("its name is a %1, not a text").arg(QLatin1StringView(name.value().kindName())));
    command.name = name.value().textValue();
    auto id = reader.readValue();
    if (!id)
        return failure(id.errorMessage());
    if (!id.value().isNumber())
        return failure(
            QStringLiteral("its transaction id is a %1, not a number").arg(QLatin1StringView(id.value().kindName())));
    command.transactionId = id.value().doubleValue();
    if (!reader.atEnd()) {
        auto object = reader.readValue();
        if (!object)
            return failure(object.errorMessage());
        command.commandObject = std::move(object).value();
    }
    while (!reader.atEnd()) {
        auto argument = reader.readValue();
        if (!argument)
            return failure(argument.errorMessage());
        command.arguments.push_back(std::move(argument).value());
    }
    return command;
}

} // namespace platform
