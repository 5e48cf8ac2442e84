#pragma once
// Byte-level pieces shared by the AMF0 and AMF3 codecs and the remoting packet: a bounded big-endian reader,
// big-endian writers, the nesting limit and the reading of numbers.

#include "platform/wire/Result.h"
#include "platform/wire/Value.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>

#include <bit>
#include <cmath>

namespace platform {

// Deepest nesting of records and lists that the codecs read or write; deeper input is refused, so hostile input
// cannot exhaust the stack.
constexpr int AmfMaxDepth = 256;

// A cursor over a byte buffer that never reads past its end: every read reports whether the bytes were there.
class AmfInput
{
public:
    explicit AmfInput(QByteArrayView data, qsizetype position = 0)
        : m_data(data)
        , m_pos(qBound(qsizetype(0), position, data.size()))
    { }

    QByteArrayView data() const { return m_data; }
    qsizetype position() const { return m_pos; }
    qsizetype remaining() const { return m_data.size() - m_pos; }
    bool atEnd() const { return m_pos >= m_data.size(); }

    bool readU8(quint8 &out)
    {
        if (remaining() < 1)
            return false;
        out = quint8(m_data[m_pos++]);
        return true;
    }
    bool readU16(quint16 &out)
    {
        if (remaining() < 2)
            return false;
        out = qFromBigEndian<quint16>(m_data.data() + m_pos);
        m_pos += 2;
        return true;
    }
    bool readU32(quint32 &out)
    {
        if (remaining() < 4)
            return false;
        out = qFromBigEndian<quint32>(m_data.data() + m_pos);
        m_pos += 4;
        return true;
    }
    bool readDouble(double &out)
    {
        if (remaining() < 8)
            return false;
        out = std::bit_cast<double>(qFromBigEndian<quint64>(m_data.data() + m_pos));
        m_pos += 8;
        return true;
    }
    // The next n bytes, without copying. Fails (and leaves the cursor) when fewer remain.
    bool readBytes(quint64 n, QByteArrayView &out)
    {
        if (n > quint64(remaining()))
            return false;
        out = m_data.sliced(m_pos, qsizetype(n));
        m_pos += qsizetype(n);
        return true;
    }

    bool skip(quint64 n)
    {
        QByteArrayView skipped;
        return readBytes(n, skipped);
    }

private:
    QByteArrayView m_data;
    qsizetype m_pos;
};

inline void amfAppendU8(QByteArray &out, quint8 v)
{
    out.append(char(v));
}

inline void amfAppendU16(QByteArray &out, quint16 v)
{
    char b[2];
    qToBigEndian(v, b);
    out.append(b, 2);
}

inline void amfAppendU32(QByteArray &out, quint32 v)
{
    char b[4];
    qToBigEndian(v, b);
    out.append(b, 4);
}

inline void amfAppendDouble(QByteArray &out, double v)
{
    char b[8];
    qToBigEndian(std::bit_cast<quint64>(v), b);
    out.append(b, 8);
}

// A text as its UTF-8 after a 16-bit length (AMF0 names, remoting targets); false, writing nothing, when it is
// longer than 65535 bytes.
inline bool amfAppendShortText(QByteArray &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > 0xFFFF)
        return false;
    amfAppendU16(out, quint16(utf8.size()));
    out.append(utf8);
    return true;
}

// Both formats carry most numbers as doubles (AMF0 has no other kind; AMF3 writes large integers so). A double
// that holds a whole number exactly is read as an integer, as the JSON reader does, so that callers can use
// intValue() whatever encoding the peer chose. Negative zero, fractions and values past 2^53 stay doubles.
inline Value amfNumber(double d)
{
    constexpr double Exact = 9007199254740992.0; // 2^53
    if (d >= -Exact && d <= Exact && std::trunc(d) == d && !(d == 0 && std::signbit(d)))
        return Value(qint64(d));
    return Value(d);
}

// One value read with Reader (Amf0Reader or Amf3Reader) that must fill the whole buffer.
template<typename Reader>
Result<Value> amfDecodeWhole(QByteArrayView data, const char *format)
{
    Reader reader(data);
    auto v = reader.readValue();
    if (v.ok() && !reader.atEnd())
        return Result<Value>::failure(QStringLiteral("invalid %1 at byte %2: unexpected data after the value")
                                          .arg(QLatin1StringView(format))
                                          .arg(reader.position()));
    return v;
}

} // namespace platform
