#include "platform/wire/ChatEnvelope.h"

#include "platform/wire/Amf3Reader.h"
#include "platform/wire/Amf3Writer.h"
#include "platform/wire/Base64.h"
#include "platform/wire/Deflate.h"
#include "platform/wire/XmlObjectCodec.h"

namespace platform {

namespace {

const QString &objetoName()
{
    static const QString name = QStringLiteral("objeto");
    return name;
}

void addEnvelopes(const Value &value, std::vector<Value> &out)
{
    if (value.isNullish() || (value.isText() && value.textValue().isEmpty()))
        return;
    if (value.isRecord()) {
        const Value item = value.get("item");
        if (item.isList()) {
            for (const Value &each : item.items())
                out.push_back(each);
            return;
        }
        if (item.isRecord()) {
            out.push_back(item);
            return;
        }
    }
    out.push_back(value);
}

} // namespace

Result<QByteArray> ChatEnvelope::objectToXml(const Value &object)
{
    using R = Result<QByteArray>;
    if (!object.isRecord())
        return R::failure(
            QStringLiteral("a chat object must be a record, not %1").arg(QLatin1StringView(object.kindName())));
    const auto amf = encodeAmf3(object);
    if (!amf)
        return R::failure(amf.errorMessage());
    const QByteArray base64 = Base64::encode(Deflate::deflateRaw(amf.value()));
    static constexpr QByteArrayView Open("<root><objeto>");
    static constexpr QByteArrayView Close("</objeto><compress2>true</compress2></root>");
    QByteArray xml;
    xml.reserve(Open.size() + base64.size() + Close.size());
    xml.append(Open).append(base64).append(Close);
    return xml;
}

Result<Value> ChatEnvelope::xmlToObject(QByteArrayView xml)
{
    auto tree = XmlObjectCodec::decode(xml, {objetoName()});
    if (!tree)
        return tree;
    const Value root = tree.value().get("root");
    return root.isAbsent() ? tree.value() : root;
}

std::vector<Value> ChatEnvelope::envelopesOf(const Value &decoded)
{
    std::vector<Value> out;
    if (decoded.isList()) {
        for (const Value &each : decoded.items())
            addEnvelopes(each, out);
    } else {
        addEnvelopes(decoded, out);
    }
    return out;
}

Result<Value> ChatEnvelope::getObjeto(const Value &envelope, qint64 inflateCap)
{
    using R = Result<Value>;
    const Value objeto = envelope.get(objetoName());
    if (!objeto.isText())
        return R::failure(QStringLiteral("an envelope without its \"objeto\" text"));
    const auto packed = Base64::decodeStrict(QStringView(objeto.textValue()).trimmed());
    if (!packed)
        return R::failure(packed.errorMessage());
    Result<QByteArray> amf = packed.value();
    if (envelope.get("compress2").truthy())
        amf = Deflate::inflateRaw(packed.value(), inflateCap);
    if (!amf)
        return R::failure(amf.errorMessage());
    // One value from the start, as the peer reads it; what may follow it is not looked at.
    Amf3Reader reader(amf.value());
    auto object = reader.readValue();
    if (object && !object.value().isRecord())
        return R::failure(
            QStringLiteral("a chat object must be a record, not %1").arg(QLatin1StringView(object.value().kindName())));
    return object;
}

} // namespace platform
