#include "platform/wire/Amf3Writer.h"

#include "platform/wire/AmfBytes.h"

namespace platform {

namespace {

constexpr qint64 MinInteger = -(qint64(1) << 28);
constexpr qint64 MaxInteger = (qint64(1) << 28) - 1;
// Lengths and counts travel shifted left by one in a U29.
constexpr qsizetype MaxLength = (qsizetype(1) << 28) - 1;

} // namespace

void Amf3Writer::writeValue(const Value &value)
{
    write(value, 0);
}

void Amf3Writer::fail(const QString &what)
{
    if (m_status.ok())
        m_status = Status::failure(QStringLiteral("cannot write AMF3: %1").arg(what));
}

void Amf3Writer::writeU29(quint32 v)
{
    v &= 0x1FFFFFFF;
    if (v < 0x80) {
        amfAppendU8(m_out, quint8(v));
    } else if (v < 0x4000) {
        amfAppendU8(m_out, quint8((v >> 7) | 0x80));
        amfAppendU8(m_out, quint8(v & 0x7F));
    } else if (v < 0x200000) {
        amfAppendU8(m_out, quint8((v >> 14) | 0x80));
        amfAppendU8(m_out, quint8(((v >> 7) & 0x7F) | 0x80));
        amfAppendU8(m_out, quint8(v & 0x7F));
    } else {
        amfAppendU8(m_out, quint8((v >> 22) | 0x80));
        amfAppendU8(m_out, quint8(((v >> 15) & 0x7F) | 0x80));
        amfAppendU8(m_out, quint8(((v >> 8) & 0x7F) | 0x80));
        amfAppendU8(m_out, quint8(v & 0xFF));
    }
}

void Amf3Writer::writeInlineLength(qsizetype length)
{
    writeU29((quint32(length) << 1) | 1);
}

void Amf3Writer::writeString(const QString &text)
{
    // The empty string has its own form and is never entered in the table.
    if (text.isEmpty()) {
        writeInlineLength(0);
        return;
    }
    if (const auto it = m_strings.constFind(text); it != m_strings.constEnd()) {
        writeU29(*it << 1);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > MaxLength) {
        fail(QStringLiteral("a text of %1 bytes is too long").arg(utf8.size()));
        writeInlineLength(0);
        return;
    }
    m_strings.insert(text, quint32(m_strings.size()));
    writeInlineLength(utf8.size());
    m_out.append(utf8);
}

bool Amf3Writer::refuseCycle(const void *handle)
{
    if (!m_open.contains(handle))
        return false;
    // A reader cannot rebuild a cycle of shared records without leaking it, so none is written.
    fail(QStringLiteral("a record or list that contains itself"));
    amfAppendU8(m_out, 0x01);
    return true;
}

bool Amf3Writer::writeReferenceOrEnter(const void *handle)
{
    if (const auto it = m_objects.find(handle); it != m_objects.end()) {
        writeU29(it->second << 1);
        return true;
    }
    m_objects.emplace(handle, m_objectCount++);
    m_open.insert(handle);
    return false;
}

void Amf3Writer::writeRecord(const Value &record, int depth)
{
    const void *handle = &record.members();
    if (refuseCycle(handle))
        return;
    amfAppendU8(m_out, 0x0A);
    if (writeReferenceOrEnter(handle))
        return;

    const QString className = record.className();
    if (className.isEmpty()) {
        const QStringList key{QStringLiteral("dynamic")};
        if (const auto it = m_traits.constFind(key); it != m_traits.constEnd()) {
            writeU29((*it << 2) | 1);
        } else {
            m_traits.insert(key, quint32(m_traits.size()));
            writeU29(0x0B); // inline traits, dynamic, no sealed members
            writeString(QString());
        }
        for (const Member &m : record.members()) {
            if (m.key.isEmpty()) {
                // An empty name ends the dynamic members on the wire.
                fail(QStringLiteral("a member with an empty name"));
                continue;
            }
            writeString(m.key);
            write(m.value, depth + 1);
        }
        writeString(QString());
    } else if (record.members().size() >= (size_t(1) << 25)) {
        fail(QStringLiteral("a typed record with %1 members").arg(record.members().size()));
        writeU29(0x0B);
        writeString(QString());
        writeString(QString());
    } else {
        QStringList key{QStringLiteral("sealed"), className};
        for (const Member &m : record.members())
            key.append(m.key);
        if (const auto it = m_traits.constFind(key); it != m_traits.constEnd()) {
            writeU29((*it << 2) | 1);
        } else {
            m_traits.insert(key, quint32(m_traits.size()));
            writeU29((quint32(record.members().size()) << 4) | 0x03); // inline traits, sealed members only
            writeString(className);
            for (const Member &m : record.members())
                writeString(m.key);
        }
        for (const Member &m : record.members())
            write(m.value, depth + 1);
    }
    m_open.erase(handle);
}

void Amf3Writer::writeList(const Value &list, int depth)
{
    const void *handle = &list.items();
    if (refuseCycle(handle))
        return;
    if (list.size() > MaxLength) {
        fail(QStringLiteral("a list of %1 items is too long").arg(list.size()));
        amfAppendU8(m_out, 0x01);
        return;
    }
    amfAppendU8(m_out, 0x09);
    if (writeReferenceOrEnter(handle))
        return;
    writeInlineLength(list.size());
    writeString(QString()); // no named part
    for (const Value &item : list.items())
        write(item, depth + 1);
    m_open.erase(handle);
}

void Amf3Writer::write(const Value &v, int depth)
{
    if (depth > AmfMaxDepth) {
        fail(QStringLiteral("nesting too deep"));
        amfAppendU8(m_out, 0x01);
        return;
    }
    switch (v.kind()) {
    case Value::Kind::Absent:
        amfAppendU8(m_out, 0x00);
        return;
    case Value::Kind::Null:
        amfAppendU8(m_out, 0x01);
        return;
    case Value::Kind::Bool:
        amfAppendU8(m_out, v.boolValue() ? 0x03 : 0x02);
        return;
    case Value::Kind::Int: {
        const qint64 i = v.intValue();
        if (i >= MinInteger && i <= MaxInteger) {
            amfAppendU8(m_out, 0x04);
            writeU29(quint32(i));
        } else {
            amfAppendU8(m_out, 0x05);
            amfAppendDouble(m_out, double(i));
        }
        return;
    }
    case Value::Kind::Double:
        amfAppendU8(m_out, 0x05);
        amfAppendDouble(m_out, v.doubleValue());
        return;
    case Value::Kind::Text:
        amfAppendU8(m_out, 0x06);
        writeString(v.textValue());
        return;
    case Value::Kind::Bytes: {
        const QByteArray bytes = v.bytesValue();
        if (bytes.size() > MaxLength) {
            fail(QStringLiteral("a byte array of %1 bytes is too long").arg(bytes.size()));
            amfAppendU8(m_out, 0x01);
            return;
        }
        amfAppendU8(m_out, 0x0C);
        m_objectCount++;
        writeInlineLength(bytes.size());
        m_out.append(bytes);
        return;
    }
    case Value::Kind::Date:
        amfAppendU8(m_out, 0x08);
        m_objectCount++;
        writeInlineLength(0); // inline, no other flags
        amfAppendDouble(m_out, v.dateValue());
        return;
    case Value::Kind::Record:
        writeRecord(v, depth);
        return;
    case Value::Kind::List:
        writeList(v, depth);
        return;
    }
}

Result<QByteArray> encodeAmf3(const Value &value)
{
    Amf3Writer writer;
    writer.writeValue(value);
    if (!writer.status().ok())
        return Result<QByteArray>::failure(writer.status().errorMessage());
    return writer.data();
}

} // namespace platform
