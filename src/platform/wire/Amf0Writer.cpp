#include "platform/wire/Amf0Writer.h"

#include "platform/wire/Amf3Writer.h"
#include "platform/wire/AmfBytes.h"

namespace platform {

void Amf0Writer::writeValue(const Value &value)
{
    write(value, 0);
}

void Amf0Writer::fail(const QString &what)
{
    if (m_status.ok())
        m_status = Status::failure(QStringLiteral("cannot write AMF0: %1").arg(what));
}

bool Amf0Writer::writeReferenceOrEnter(const void *handle)
{
    if (m_open.contains(handle)) {
        // A reader cannot rebuild a cycle of shared records without leaking it, so none is written.
        fail(QStringLiteral("a record or list that contains itself"));
        amfAppendU8(m_out, 0x05);
        return true;
    }
    if (const auto it = m_objects.find(handle); it != m_objects.end()) {
        amfAppendU8(m_out, 0x07);
        amfAppendU16(m_out, it->second);
        return true;
    }
    // References have 16 bits: objects past that are written out again each time they occur.
    if (m_objectCount <= 0xFFFF)
        m_objects.emplace(handle, quint16(m_objectCount));
    m_objectCount++;
    m_open.insert(handle);
    return false;
}

void Amf0Writer::write(const Value &v, int depth)
{
    if (depth > AmfMaxDepth) {
        fail(QStringLiteral("nesting too deep"));
        amfAppendU8(m_out, 0x05);
        return;
    }
    switch (v.kind()) {
    case Value::Kind::Absent:
        amfAppendU8(m_out, 0x06);
        return;
    case Value::Kind::Null:
        amfAppendU8(m_out, 0x05);
        return;
    case Value::Kind::Bool:
        amfAppendU8(m_out, 0x01);
        amfAppendU8(m_out, v.boolValue() ? 1 : 0);
        return;
    case Value::Kind::Int:
    case Value::Kind::Double:
        amfAppendU8(m_out, 0x00);
        amfAppendDouble(m_out, v.doubleValue());
        return;
    case Value::Kind::Text: {
        const QByteArray utf8 = v.textValue().toUtf8();
        if (utf8.size() <= 0xFFFF) {
            amfAppendU8(m_out, 0x02);
            amfAppendU16(m_out, quint16(utf8.size()));
        } else {
            amfAppendU8(m_out, 0x0C);
            amfAppendU32(m_out, quint32(utf8.size()));
        }
        m_out.append(utf8);
        return;
    }
    case Value::Kind::Date:
        amfAppendU8(m_out, 0x0B);
        amfAppendDouble(m_out, v.dateValue());
        amfAppendU16(m_out, 0); // time zone: reserved, always 0
        return;
    case Value::Kind::Bytes: {
        Amf3Writer amf3;
        amf3.writeValue(v);
        if (!amf3.status().ok()) {
            fail(amf3.status().errorMessage());
            amfAppendU8(m_out, 0x05);
            return;
        }
        amfAppendU8(m_out, 0x11);
        m_out.append(amf3.data());
        return;
    }
    case Value::Kind::Record: {
        const QString className = v.className();
        if (className.toUtf8().size() > 0xFFFF) {
            fail(QStringLiteral("a class name of more than 65535 bytes"));
            amfAppendU8(m_out, 0x05);
            return;
        }
        if (writeReferenceOrEnter(&v.members()))
            return;
        amfAppendU8(m_out, className.isEmpty() ? 0x03 : 0x10);
        if (!className.isEmpty())
            amfAppendShortText(m_out, className);
        for (const Member &m : v.members()) {
            // An empty name would end the object on the wire.
            if (m.key.isEmpty() || !amfAppendShortText(m_out, m.key)) {
                fail(QStringLiteral("a member name that is empty or longer than 65535 bytes"));
                continue;
            }
            write(m.value, depth + 1);
        }
        amfAppendU16(m_out, 0);
        amfAppendU8(m_out, 0x09);
        m_open.erase(&v.members());
        return;
    }
    case Value::Kind::List: {
        if (writeReferenceOrEnter(&v.items()))
            return;
        amfAppendU8(m_out, 0x0A);
        amfAppendU32(m_out, quint32(v.size()));
        for (const Value &item : v.items())
            write(item, depth + 1);
        m_open.erase(&v.items());
        return;
    }
    }
}

Result<QByteArray> encodeAmf0(const Value &value)
{
    Amf0Writer writer;
    writer.writeValue(value);
    if (!writer.status().ok())
        return Result<QByteArray>::failure(writer.status().errorMessage());
    return writer.data();
}

} // namespace platform
