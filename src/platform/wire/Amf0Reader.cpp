#include "platform/wire/Amf0Reader.h"

#include "platform/wire/Amf3Reader.h"

namespace platform {

namespace {

enum Marker : quint8 {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    MovieClip = 0x04,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0A,
    Date = 0x0B,
    LongString = 0x0C,
    Unsupported = 0x0D,
    RecordSet = 0x0E,
    XmlDocument = 0x0F,
    TypedObject = 0x10,
    SwitchToAmf3 = 0x11,
};

// True when the keys are "0", "1", ... in order: the form of a plain array written as an ECMA array.
bool isDenseArray(const std::vector<Member> &members)
{
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i].key != QString::number(i))
            return false;
    }
    return true;
}

} // namespace

Amf0Reader::Amf0Reader(QByteArrayView data, qsizetype position)
    : AmfReaderBase(data, position, AmfReferences::budgetFor(data.size()), "AMF0")
{ }

Result<Value> Amf0Reader::readValue()
{
    return readTop(*this, 0);
}

bool Amf0Reader::readUtf8(quint32 length, QString &out)
{
    QByteArrayView bytes;
    if (!m_in.readBytes(length, bytes))
        return fail(QStringLiteral("text of %1 bytes runs past the end").arg(length));
    if (!spend(length))
        return false;
    out = QString::fromUtf8(bytes);
    return true;
}

bool Amf0Reader::readText(bool longLength, QString &out)
{
    quint32 length;
    quint16 shortLength;
    if (longLength ? !m_in.readU32(length) : !m_in.readU16(shortLength))
        return fail(QStringLiteral("unexpected end of data in a text"));
    return readUtf8(longLength ? length : shortLength, out);
}

// Name/value pairs up to the empty name followed by the object-end marker.
bool Amf0Reader::readMembers(std::vector<Member> &members, int depth)
{
    for (;;) {
        quint16 length;
        if (!m_in.readU16(length))
            return fail(QStringLiteral("unexpected end of data in an object"));
        if (length == 0) {
            quint8 end;
            if (!m_in.readU8(end))
                return fail(QStringLiteral("unexpected end of data in an object"));
            if (end != ObjectEnd)
                return fail(QStringLiteral("member without a name"));
            return true;
        }
        QString key;
        if (!readUtf8(length, key))
            return false;
        Value v;
        if (!read(v, depth + 1))
            return false;
        members.push_back(Member{std::move(key), std::move(v)});
    }
}

bool Amf0Reader::readAmf3(Value &out, int depth)
{
    // The switched value gets AMF3 tables of its own, and shares this reader's nesting and expansion budget.
    Amf3Reader amf3(m_in.data(), m_in.position(), depth, m_objects.remainingBudget());
    auto v = amf3.readValue();
    if (!v.ok()) {
        if (m_error.isEmpty())
            m_error = v.errorMessage();
        return false;
    }
    (void)m_objects.spend(amf3.m_objects.spent()); // within the budget it was given
    m_in.skip(quint64(amf3.position() - m_in.position()));
    out = std::move(v).value();
    return true;
}

bool Amf0Reader::read(Value &out, int depth)
{
    if (depth > AmfMaxDepth)
        return fail(QStringLiteral("nesting too deep"));
    quint8 marker;
    if (!m_in.readU8(marker))
        return fail(QStringLiteral("unexpected end of data"));
    if (!spend(1))
        return false;
    switch (marker) {
    case Number: {
        double d;
        if (!m_in.readDouble(d))
            return fail(QStringLiteral("unexpected end of data in a number"));
        out = amfNumber(d);
        return true;
    }
    case Boolean: {
        quint8 b;
        if (!m_in.readU8(b))
            return fail(QStringLiteral("unexpected end of data in a boolean"));
        out = Value(b != 0);
        return true;
    }
    case String:
    case LongString:
    case XmlDocument: {
        QString s;
        if (!readText(marker != String, s))
            return false;
        out = Value(std::move(s));
        return true;
    }
    case Null:
        out = Value::null();
        return true;
    case Undefined:
        out = Value();
        return true;
    case Reference: {
        quint16 index;
        if (!m_in.readU16(index))
            return fail(QStringLiteral("unexpected end of data in a reference"));
        const QString why = m_objects.take(index, out);
        return why.isEmpty() || fail(why);
    }
    case Object:
    case TypedObject: {
        QString className;
        if (marker == TypedObject && !readText(false, className))
            return false;
        const qsizetype slot = m_objects.open();
        std::vector<Member> members;
        if (!readMembers(members, depth))
            return false;
        out = Value::record();
        if (!className.isEmpty())
            out.setClassName(className);
        for (Member &m : members)
            out.set(m.key, std::move(m.value));
        m_objects.close(slot, out);
        return true;
    }
    case EcmaArray: {
        quint32 countHint; // not to be trusted: the members end with the object-end marker
        if (!m_in.readU32(countHint))
            return fail(QStringLiteral("unexpected end of data in an array"));
        const qsizetype slot = m_objects.open();
        std::vector<Member> members;
        if (!readMembers(members, depth))
            return false;
        if (isDenseArray(members)) {
            std::vector<Value> items;
            items.reserve(members.size());
            for (Member &m : members)
                items.push_back(std::move(m.value));
            out = Value::list(std::move(items));
        } else {
            out = Value::record();
            for (Member &m : members)
                out.set(m.key, std::move(m.value));
        }
        m_objects.close(slot, out);
        return true;
    }
    case StrictArray: {
        quint32 count;
        if (!m_in.readU32(count))
            return fail(QStringLiteral("unexpected end of data in an array"));
        // Every item takes at least one byte: a larger count is a lie, refused before anything is reserved.
        if (count > quint64(m_in.remaining()))
            return fail(QStringLiteral("array of %1 items runs past the end").arg(count));
        const qsizetype slot = m_objects.open();
        std::vector<Value> items;
        items.reserve(count);
        for (quint32 i = 0; i < count; ++i) {
            Value v;
            if (!read(v, depth + 1))
                return false;
            items.push_back(std::move(v));
        }
        out = Value::list(std::move(items));
        m_objects.close(slot, out);
        return true;
    }
    case Date: {
        double ms;
        quint16 timeZone; // reserved: writers put 0 and readers ignore it
        if (!m_in.readDouble(ms) || !m_in.readU16(timeZone))
            return fail(QStringLiteral("unexpected end of data in a date"));
        out = Value::date(ms);
        return true;
    }
    case SwitchToAmf3:
        return readAmf3(out, depth);
    case ObjectEnd:
        return fail(QStringLiteral("object end outside an object"));
    case MovieClip:
    case RecordSet:
    case Unsupported:
        return fail(QStringLiteral("type marker 0x%1 is not supported").arg(marker, 2, 16, QLatin1Char('0')));
    default:
        return fail(QStringLiteral("unknown type marker 0x%1").arg(marker, 2, 16, QLatin1Char('0')));
    }
}

Result<Value> decodeAmf0(QByteArrayView data)
{
    return amfDecodeWhole<Amf0Reader>(data, "AMF0");
}

} // namespace platform
