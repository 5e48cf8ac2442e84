#include "platform/wire/RemotingPacket.h"

#include "platform/wire/Amf0Reader.h"
#include "platform/wire/Amf3Writer.h"
#include "platform/wire/AmfBytes.h"

namespace platform {

namespace {

constexpr quint32 UnknownLength = 0xFFFFFFFF;

Result<RemotingPacket> failure(const AmfInput &in, const QString &what)
{
    return Result<RemotingPacket>::failure(
        QStringLiteral("invalid remoting packet at byte %1: %2").arg(in.position()).arg(what));
}

bool readText(AmfInput &in, QString &out)
{
    quint16 length;
    QByteArrayView bytes;
    if (!in.readU16(length) || !in.readBytes(length, bytes))
        return false;
    out = QString::fromUtf8(bytes);
    return true;
}

// One AMF0 value of a header or body. With a known length the value is read within those bytes and the reading
// goes on after them; with an unknown one it goes on where the value ends.
Result<Value> readBody(AmfInput &in, quint32 length)
{
    if (length == UnknownLength) {
        Amf0Reader reader(in.data(), in.position());
        auto v = reader.readValue();
        if (v.ok())
            in.skip(quint64(reader.position() - in.position()));
        return v;
    }
    QByteArrayView body;
    if (!in.readBytes(length, body))
        return Result<Value>::failure(QStringLiteral("a body of %1 bytes runs past the end").arg(length));
    return Amf0Reader(body).readValue();
}

Status appendAmf3(QByteArray &out, const Value &value)
{
    auto bytes = encodeAmf3(value);
    if (!bytes.ok())
        return Status::failure(bytes.errorMessage());
    amfAppendU8(out, 0x11);
    out.append(bytes.value());
    return {};
}

enum class BodyForm { Arguments, Value };

Result<QByteArray> writePacket(const std::vector<RemotingMessage> &messages, BodyForm form)
{
    if (messages.size() > 0xFFFF)
        return Result<QByteArray>::failure(QStringLiteral("more than 65535 messages in one packet"));
    QByteArray out;
    amfAppendU16(out, 3);
    amfAppendU16(out, 0);
    amfAppendU16(out, quint16(messages.size()));
    for (const RemotingMessage &m : messages) {
        if (!amfAppendShortText(out, m.target) || !amfAppendShortText(out, m.response))
            return Result<QByteArray>::failure(QStringLiteral("a target or response longer than 65535 bytes"));
        QByteArray body;
        if (form == BodyForm::Arguments) {
            if (!m.body.isList())
                return Result<QByteArray>::failure(QStringLiteral("a call's body must be its argument list"));
            amfAppendU8(body, 0x0A); // strict array
            amfAppendU32(body, quint32(m.body.size()));
            for (const Value &argument : m.body.items()) {
                if (Status s = appendAmf3(body, argument); !s.ok())
                    return Result<QByteArray>::failure(s.errorMessage());
            }
        } else if (Status s = appendAmf3(body, m.body); !s.ok()) {
            return Result<QByteArray>::failure(s.errorMessage());
        }
        if (quint64(body.size()) >= UnknownLength)
            return Result<QByteArray>::failure(QStringLiteral("a body of 4 GiB or more"));
        amfAppendU32(out, quint32(body.size()));
        out.append(body);
    }
    return out;
}

} // namespace

Result<RemotingPacket> RemotingPacket::read(QByteArrayView packet)
{
    AmfInput in(packet);
    RemotingPacket result;
    quint16 headerCount;
    if (!in.readU16(result.version) || !in.readU16(headerCount))
        return failure(in, QStringLiteral("unexpected end of data"));
    if (result.version != 0 && result.version != 3)
        return failure(in, QStringLiteral("unknown version %1").arg(result.version));

    for (quint16 i = 0; i < headerCount; ++i) {
        QString name;
        quint8 mustUnderstand;
        quint32 length;
        if (!readText(in, name) || !in.readU8(mustUnderstand) || !in.readU32(length))
            return failure(in, QStringLiteral("unexpected end of data in a header"));
        // Nothing here acts on a header: one of known length is stepped over unread; one of unknown length must
        // be read to find where it ends.
        if (length != UnknownLength) {
            if (!in.skip(length))
                return failure(in, QStringLiteral("header \"%1\" of %2 bytes runs past the end").arg(name).arg(length));
        } else if (auto v = readBody(in, length); !v.ok()) {
            return failure(in, QStringLiteral("header \"%1\": %2").arg(name, v.errorMessage()));
        }
    }

    quint16 messageCount;
    if (!in.readU16(messageCount))
        return failure(in, QStringLiteral("unexpected end of data"));
    // A message takes at least nine bytes: reserve no more than the input can hold.
    result.messages.reserve(qMin(qsizetype(messageCount), in.remaining() / 9));
    for (quint16 i = 0; i < messageCount; ++i) {
        RemotingMessage m;
        quint32 length;
        if (!readText(in, m.target) || !readText(in, m.response) || !in.readU32(length))
            return failure(in, QStringLiteral("unexpected end of data in a message"));
        auto body = readBody(in, length);
        if (!body.ok())
            return failure(in, QStringLiteral("message \"%1\": %2").arg(m.target, body.errorMessage()));
        m.body = std::move(body).value();
        result.messages.push_back(std::move(m));
    }
    return result;
}

Result<QByteArray> RemotingPacket::writeCalls(const std::vector<RemotingMessage> &calls)
{
    return writePacket(calls, BodyForm::Arguments);
}

Result<QByteArray> RemotingPacket::writeReplies(const std::vector<RemotingMessage> &replies)
{
    return writePacket(replies, BodyForm::Value);
}

RemotingMessage RemotingPacket::result(const QString &response, Value value)
{
    return RemotingMessage{response + QStringLiteral("/onResult"), QStringLiteral("null"), std::move(value)};
}

RemotingMessage RemotingPacket::fault(const QString &response, Value faultObject)
{
    return RemotingMessage{response + QStringLiteral("/onStatus"), QStringLiteral("null"), std::move(faultObject)};
}

RemotingPacket::ReplyKind RemotingPacket::replyKind(const RemotingMessage &message)
{
    if (message.target.endsWith(QLatin1StringView("/onResult")))
        return ReplyKind::Result;
    if (message.target.endsWith(QLatin1StringView("/onStatus")))
        return ReplyKind::Fault;
    return ReplyKind::NotAReply;
}

} // namespace platform
