#include "platform/wire/Amf3Reader.h"

namespace platform {

namespace {

enum Marker : quint8 {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDoc = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
    VectorInt = 0x0D,
    VectorUint = 0x0E,
    VectorDouble = 0x0F,
    VectorObject = 0x10,
    Dictionary = 0x11,
};

} // namespace

Amf3Reader::Amf3Reader(QByteArrayView data, qsizetype position)
    : Amf3Reader(data, position, 0, AmfReferences::budgetFor(data.size()))
{ }

Amf3Reader::Amf3Reader(QByteArrayView data, qsizetype position, int depth, quint64 budget)
    : AmfReaderBase(data, position, budget, "AMF3")
    , m_depth(depth)
{ }

Result<Value> Amf3Reader::readValue()
{
    return readTop(*this, m_depth);
}

bool Amf3Reader::readU29(quint32 &out)
{
    // Up to three bytes of seven bits each with a continuation flag, then a last byte of eight bits.
    quint32 v = 0;
    for (int i = 0; i < 4; ++i) {
        quint8 b;
        if (!m_in.readU8(b))
            return fail(QStringLiteral("unexpected end of data"));
        if (i == 3) {
            v = (v << 8) | b;
            break;
        }
        v = (v << 7) | (b & 0x7F);
        if (!(b & 0x80))
            break;
    }
    out = v;
    return true;
}

// The header of strings, XML, dates, arrays and byte arrays: its low bit tells an inline value (the rest is a
// length or count) from a reference (the rest is an index).
bool Amf3Reader::readLengthOrReference(bool &isReference, quint32 &value)
{
    quint32 header;
    if (!readU29(header))
        return false;
    isReference = !(header & 1);
    value = header >> 1;
    return true;
}

bool Amf3Reader::readString(QString &out)
{
    quint32 n;
    bool isReference;
    if (!readLengthOrReference(isReference, n))
        return false;
    if (isReference) {
        if (n >= m_strings.size())
            return fail(QStringLiteral("string reference %1 out of range").arg(n));
        out = m_strings[n];
        return spend(quint64(out.size()));
    }
    QByteArrayView bytes;
    if (!m_in.readBytes(n, bytes))
        return fail(QStringLiteral("string of %1 bytes runs past the end").arg(n));
    if (!spend(n))
        return false;
    out = QString::fromUtf8(bytes);
    // The empty string is never entered in the table (it has its own one-byte form).
    if (n > 0)
        m_strings.push_back(out);
    return true;
}

bool Amf3Reader::readObjectReference(quint32 index, Value &out)
{
    const QString why = m_objects.take(index, out);
    return why.isEmpty() || fail(why);
}

bool Amf3Reader::readBlob(Value &out, bool asText)
{
    quint32 n;
    bool isReference;
    if (!readLengthOrReference(isReference, n))
        return false;
    if (isReference)
        return readObjectReference(n, out);
    QByteArrayView bytes;
    if (!m_in.readBytes(n, bytes))
        return fail(QStringLiteral("%1 of %2 bytes runs past the end").arg(asText ? "XML" : "byte array").arg(n));
    if (!spend(n))
        return false;
    out = asText ? Value(QString::fromUtf8(bytes)) : Value::bytes(bytes.toByteArray());
    m_objects.add(out, n + 1);
    return true;
}

bool Amf3Reader::readDate(Value &out)
{
    quint32 n;
    bool isReference;
    if (!readLengthOrReference(isReference, n))
        return false;
    if (isReference)
        return readObjectReference(n, out);
    double ms;
    if (!m_in.readDouble(ms))
        return fail(QStringLiteral("unexpected end of data in a date"));
    out = Value::date(ms);
    m_objects.add(out, 1);
    return true;
}

bool Amf3Reader::readArray(Value &out, int depth)
{
    quint32 count;
    bool isReference;
    if (!readLengthOrReference(isReference, count))
        return false;
    if (isReference)
        return readObjectReference(count, out);
    const qsizetype slot = m_objects.open();

    std::vector<Member> named;
    for (;;) {
        QString key;
        if (!readString(key))
            return false;
        if (key.isEmpty())
            break;
        Value v;
        if (!read(v, depth + 1))
            return false;
        named.push_back(Member{std::move(key), std::move(v)});
    }
    // Every item takes at least one byte, so a count larger than what remains is a lie; checking it first keeps
    // the reservation below bounded by the input.
    if (count > quint64(m_in.remaining()))
        return fail(QStringLiteral("array of %1 items runs past the end").arg(count));
    std::vector<Value> items;
    items.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        Value v;
        if (!read(v, depth + 1))
            return false;
        items.push_back(std::move(v));
    }

    if (named.empty()) {
        out = Value::list(std::move(items));
    } else {
        out = Value::record();
        for (quint32 i = 0; i < count; ++i)
            out.set(QString::number(i), std::move(items[i]));
        for (Member &m : named)
            out.set(m.key, std::move(m.value));
    }
    m_objects.close(slot, out);
    return true;
}

bool Amf3Reader::readTraits(quint32 header, size_t &index)
{
    if ((header & 3) == 1) {
        index = header >> 2;
        if (index >= m_traits.size())
            return fail(QStringLiteral("traits reference %1 out of range").arg(index));
        return true;
    }
    Traits t;
    if (!readString(t.className))
        return false;
    if ((header & 7) == 7)
        return fail(QStringLiteral("externalizable object of class \"%1\" is not supported").arg(t.className));
    t.dynamic = header & 8;
    const quint32 sealedCount = header >> 4;
    if (sealedCount > quint64(m_in.remaining()))
        return fail(QStringLiteral("traits with %1 members run past the end").arg(sealedCount));
    t.sealed.reserve(sealedCount);
    for (quint32 i = 0; i < sealedCount; ++i) {
        QString name;
        if (!readString(name))
            return false;
        t.sealed.push_back(std::move(name));
    }
    m_traits.push_back(std::move(t));
    index = m_traits.size() - 1;
    return true;
}

bool Amf3Reader::readObject(Value &out, int depth)
{
    quint32 header;
    if (!readU29(header))
        return false;
    if (!(header & 1))
        return readObjectReference(header >> 1, out);
    size_t traits;
    if (!readTraits(header, traits))
        return false;

    const qsizetype slot = m_objects.open();
    Value record = Value::record();
    if (!m_traits[traits].className.isEmpty())
        record.setClassName(m_traits[traits].className);
    // By index: the traits table may grow (and move) while the members are read.
    for (size_t i = 0; i < m_traits[traits].sealed.size(); ++i) {
        const QString name = m_traits[traits].sealed[i];
        Value v;
        if (!spend(quint64(name.size())) || !read(v, depth + 1))
            return false;
        record.set(name, std::move(v));
    }
    if (m_traits[traits].dynamic) {
        for (;;) {
            QString key;
            if (!readString(key))
                return false;
            if (key.isEmpty())
                break;
            Value v;
            if (!read(v, depth + 1))
                return false;
            record.set(key, std::move(v));
        }
    }
    out = record;
    m_objects.close(slot, std::move(record));
    return true;
}

bool Amf3Reader::read(Value &out, int depth)
{
    if (depth > AmfMaxDepth)
        return fail(QStringLiteral("nesting too deep"));
    quint8 marker;
    if (!m_in.readU8(marker))
        return fail(QStringLiteral("unexpected end of data"));
    if (!spend(1))
        return false;
    switch (marker) {
    case Undefined:
        out = Value();
        return true;
    case Null:
        out = Value::null();
        return true;
    case False:
        out = Value(false);
        return true;
    case True:
        out = Value(true);
        return true;
    case Integer: {
        quint32 u;
        if (!readU29(u))
            return false;
        // 29-bit two's complement.
        out = Value((u & 0x10000000) ? qint64(u) - 0x20000000 : qint64(u));
        return true;
    }
    case Double: {
        double d;
        if (!m_in.readDouble(d))
            return fail(QStringLiteral("unexpected end of data in a number"));
        out = amfNumber(d);
        return true;
    }
    case String: {
        QString s;
        if (!readString(s))
            return false;
        out = Value(std::move(s));
        return true;
    }
    case XmlDoc:
    case Xml:
        return readBlob(out, true);
    case Date:
        return readDate(out);
    case Array:
        return readArray(out, depth);
    case Object:
        return readObject(out, depth);
    case ByteArray:
        return readBlob(out, false);
    case VectorInt:
    case VectorUint:
    case VectorDouble:
    case VectorObject:
        return fail(QStringLiteral("vectors are not supported"));
    case Dictionary:
        return fail(QStringLiteral("dictionaries are not supported"));
    default:
        return fail(QStringLiteral("unknown type marker 0x%1").arg(marker, 2, 16, QLatin1Char('0')));
    }
}

Result<Value> decodeAmf3(QByteArrayView data)
{
    return amfDecodeWhole<Amf3Reader>(data, "AMF3");
}

} // namespace platform
