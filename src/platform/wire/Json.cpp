// JSON text to and from Value. Written by hand rather than through QJsonDocument because the app needs what
// QJsonDocument does not keep: 64-bit integers apart from doubles, member order, and absent apart from null;
// and because replies are parsed on every request, so going through a second tree would double the work.

#include "platform/wire/Value.h"
#include "platform/wire/ValueData_p.h"

#include <QDateTime>

#include <charconv>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace platform {

namespace {

constexpr int MaxDepth = 512;

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Length of the UTF-8 sequence that starts at p (at most end - p bytes), or 0 when it is not well formed.
int utf8SequenceLength(const unsigned char *p, const unsigned char *end)
{
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    int length = 0;
    char32_t min = 0;
    if ((c & 0xE0) == 0xC0) {
        length = 2;
        min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        length = 3;
        min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        length = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (end - p < length)
        return 0;
    char32_t cp = c & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

class JsonReader
{
public:
    explicit JsonReader(QByteArrayView text)
        : m_begin(reinterpret_cast<const unsigned char *>(text.data()))
        , m_p(m_begin)
        , m_end(m_begin + text.size())
    {
    }

    Result<Value> parse()
    {
        skipSpace();
        Value v;
        if (!parseValue(v, 0))
            return Result<Value>::failure(m_error);
        skipSpace();
        if (m_p != m_end)
            return fail("unexpected text after the JSON value"), Result<Value>::failure(m_error);
        return v;
    }

private:
    const unsigned char *m_begin;
    const unsigned char *m_p;
    const unsigned char *m_end;
    QString m_error;
    // Keys repeat across the records of a reply; sharing one QString per distinct key saves an allocation each.
    std::unordered_map<std::string_view, QString> m_keys;
    std::vector<Member> m_memberStack;
    std::vector<Value> m_itemStack;
    QString m_scratch;

    bool fail(const char *what)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("invalid JSON at byte %1: %2").arg(m_p - m_begin).arg(QLatin1StringView(what));
        return false;
    }

    void skipSpace()
    {
        while (m_p != m_end && isJsonSpace(char(*m_p)))
            ++m_p;
    }

    bool literal(std::string_view word)
    {
        if (size_t(m_end - m_p) < word.size() || std::string_view(reinterpret_cast<const char *>(m_p), word.size()) != word)
            return fail("unknown literal");
        m_p += word.size();
        return true;
    }

    bool parseValue(Value &out, int depth)
    {
        if (m_p == m_end)
            return fail("unexpected end of text");
        switch (*m_p) {
        case '{':
            return parseObject(out, depth + 1);
        case '[':
            return parseArray(out, depth + 1);
        case '"': {
            QString s;
            if (!parseString(s))
                return false;
            out.m_data = std::move(s);
            return true;
        }
        case 't':
            out.m_data = true;
            return literal("true");
        case 'f':
            out.m_data = false;
            return literal("false");
        case 'n':
            out.m_data = Value::NullTag{};
            return literal("null");
        default:
            return parseNumber(out);
        }
    }

    bool parseObject(Value &out, int depth)
    {
        if (depth > MaxDepth)
            return fail("nesting too deep");
        ++m_p; // '{'
        const size_t base = m_memberStack.size();
        skipSpace();
        if (m_p != m_end && *m_p == '}') {
            ++m_p;
            out = Value::record();
            return true;
        }
        for (;;) {
            skipSpace();
            if (m_p == m_end || *m_p != '"')
                return fail("expected a member name");
            QString key;
            if (!parseKey(key))
                return false;
            skipSpace();
            if (m_p == m_end || *m_p != ':')
                return fail("expected ':'");
            ++m_p;
            skipSpace();
            Value v;
            if (!parseValue(v, depth))
                return false;
            // A repeated name keeps its first place and takes the last value, as a script's parser does.
            bool replaced = false;
            const size_t count = m_memberStack.size() - base;
            if (count <= 32) {
                for (size_t i = base; i < m_memberStack.size(); ++i) {
                    if (m_memberStack[i].key == key) {
                        m_memberStack[i].value = std::move(v);
                        replaced = true;
                        break;
                    }
                }
                if (!replaced)
                    m_memberStack.push_back(Member{std::move(key), std::move(v)});
            } else {
                m_memberStack.push_back(Member{std::move(key), std::move(v)});
            }
            skipSpace();
            if (m_p == m_end)
                return fail("unexpected end of text in an object");
            if (*m_p == ',') {
                ++m_p;
                continue;
            }
            if (*m_p == '}') {
                ++m_p;
                break;
            }
            return fail("expected ',' or '}'");
        }
        out = Value::record();
        RecordData *r = out.recordData();
        const size_t count = m_memberStack.size() - base;
        if (count > 32) {
            // Large objects go through the record's own keyed insert, which handles repeated names in one pass.
            for (size_t i = base; i < m_memberStack.size(); ++i)
                out.set(m_memberStack[i].key, std::move(m_memberStack[i].value));
        } else {
            r->members.reserve(count);
            for (size_t i = base; i < m_memberStack.size(); ++i)
                r->members.push_back(std::move(m_memberStack[i]));
        }
        m_memberStack.resize(base);
        return true;
    }

    bool parseArray(Value &out, int depth)
    {
        if (depth > MaxDepth)
            return fail("nesting too deep");
        ++m_p; // '['
        const size_t base = m_itemStack.size();
        skipSpace();
        if (m_p != m_end && *m_p == ']') {
            ++m_p;
            out = Value::list();
            return true;
        }
        for (;;) {
            skipSpace();
            Value v;
            if (!parseValue(v, depth))
                return false;
            m_itemStack.push_back(std::move(v));
            skipSpace();
            if (m_p == m_end)
                return fail("unexpected end of text in an array");
            if (*m_p == ',') {
                ++m_p;
                continue;
            }
            if (*m_p == ']') {
                ++m_p;
                break;
            }
            return fail("expected ',' or ']'");
        }
        std::vector<Value> items(std::make_move_iterator(m_itemStack.begin() + std::ptrdiff_t(base)),
                                 std::make_move_iterator(m_itemStack.end()));
        m_itemStack.resize(base);
        out = Value::list(std::move(items));
        return true;
    }

    // Scans a string body from just after the opening quote. Sets `escaped` when a backslash occurs; stops on
    // the closing quote. Validates UTF-8 and rejects raw control characters.
    bool scanString(const unsigned char *&end, bool &escaped)
    {
        const unsigned char *p = m_p + 1;
        escaped = false;
        while (p != m_end) {
            const unsigned char c = *p;
            if (c == '"') {
                end = p;
                return true;
            }
            if (c == '\\') {
                escaped = true;
                if (++p == m_end)
                    break;
                ++p;
                continue;
            }
            if (c < 0x20) {
                m_p = p;
                return fail("control character in a string");
            }
            if (c < 0x80) {
                ++p;
                continue;
            }
            const int n = utf8SequenceLength(p, m_end);
            if (n == 0) {
                m_p = p;
                return fail("text is not UTF-8");
            }
            p += n;
        }
        m_p = p;
        return fail("unterminated string");
    }

    bool parseKey(QString &out)
    {
        const unsigned char *end = nullptr;
        bool escaped = false;
        if (!scanString(end, escaped))
            return false;
        if (!escaped) {
            const std::string_view raw(reinterpret_cast<const char *>(m_p + 1), size_t(end - m_p - 1));
            auto it = m_keys.find(raw);
            if (it == m_keys.end())
                it = m_keys.emplace(raw, QString::fromUtf8(raw.data(), qsizetype(raw.size()))).first;
            out = it->second;
            m_p = end + 1;
            return true;
        }
        return decodeString(end, out);
    }

    bool parseString(QString &out)
    {
        const unsigned char *end = nullptr;
        bool escaped = false;
        if (!scanString(end, escaped))
            return false;
        if (!escaped) {
            out = QString::fromUtf8(reinterpret_cast<const char *>(m_p + 1), end - m_p - 1);
            m_p = end + 1;
            return true;
        }
        return decodeString(end, out);
    }

    static int hexValue(unsigned char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    bool readHex4(const unsigned char *&p, char16_t &unit)
    {
        if (m_end - p < 4)
            return false;
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = hexValue(p[i]);
            if (h < 0)
                return false;
            v = (v << 4) | unsigned(h);
        }
        p += 4;
        unit = char16_t(v);
        return true;
    }

    bool decodeString(const unsigned char *end, QString &out)
    {
        m_scratch.clear();
        const unsigned char *p = m_p + 1;
        const unsigned char *run = p;
        auto flush = [&](const unsigned char *upTo) {
            if (upTo > run)
                m_scratch.append(QString::fromUtf8(reinterpret_cast<const char *>(run), upTo - run));
        };
        while (p < end) {
            if (*p != '\\') {
                ++p;
                continue;
            }
            flush(p);
            ++p;
            const unsigned char e = *p++;
            switch (e) {
            case '"':
                m_scratch.append(u'"');
                break;
            case '\\':
                m_scratch.append(u'\\');
                break;
            case '/':
                m_scratch.append(u'/');
                break;
            case 'b':
                m_scratch.append(u'\b');
                break;
            case 'f':
                m_scratch.append(u'\f');
                break;
            case 'n':
                m_scratch.append(u'\n');
                break;
            case 'r':
                m_scratch.append(u'\r');
                break;
            case 't':
                m_scratch.append(u'\t');
                break;
            case 'u': {
                char16_t unit = 0;
                if (!readHex4(p, unit)) {
                    m_p = p;
                    return fail("bad \\u escape");
                }
                // Escaped surrogates are taken as they come, paired or not, as a script's parser does.
                m_scratch.append(QChar(unit));
                break;
            }
            default:
                m_p = p - 1;
                return fail("unknown escape");
            }
            run = p;
        }
        flush(end);
        out = m_scratch;
        m_p = end + 1;
        return true;
    }

    bool parseNumber(Value &out)
    {
        const unsigned char *start = m_p;
        const unsigned char *p = m_p;
        if (p != m_end && *p == '-')
            ++p;
        if (p == m_end || !(*p >= '0' && *p <= '9'))
            return fail("unexpected character");
        if (*p == '0') {
            ++p;
        } else {
            while (p != m_end && *p >= '0' && *p <= '9')
                ++p;
        }
        bool integral = true;
        if (p != m_end && *p == '.') {
            integral = false;
            ++p;
            if (p == m_end || !(*p >= '0' && *p <= '9'))
                return m_p = p, fail("digit expected after '.'");
            while (p != m_end && *p >= '0' && *p <= '9')
                ++p;
        }
        if (p != m_end && (*p == 'e' || *p == 'E')) {
            integral = false;
            ++p;
            if (p != m_end && (*p == '+' || *p == '-'))
                ++p;
            if (p == m_end || !(*p >= '0' && *p <= '9'))
                return m_p = p, fail("digit expected in the exponent");
            while (p != m_end && *p >= '0' && *p <= '9')
                ++p;
        }
        const char *first = reinterpret_cast<const char *>(start);
        const char *last = reinterpret_cast<const char *>(p);
        m_p = p;
        if (integral) {
            qint64 i = 0;
            const auto [ptr, ec] = std::from_chars(first, last, i);
            if (ec == std::errc() && ptr == last) {
                out.m_data = i;
                return true;
            }
            // Too large for 64 bits: read it as a number, as a script would.
        }
        double d = 0;
        const auto [ptr, ec] = std::from_chars(first, last, d);
        if (ec == std::errc::result_out_of_range) {
            const bool negative = *first == '-';
            const bool tiny = std::string_view(first, size_t(last - first)).find("e-") != std::string_view::npos
                || std::string_view(first, size_t(last - first)).find("E-") != std::string_view::npos;
            d = tiny ? (negative ? -0.0 : 0.0)
                     : (negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity());
        } else if (ec != std::errc() || ptr != last) {
            return fail("bad number");
        }
        out.m_data = d;
        return true;
    }
};

Result<Value> Value::fromJson(QByteArrayView utf8)
{
    return JsonReader(utf8).parse();
}

namespace {

void writeString(QByteArray &out, const QString &s)
{
    static const char hex[] = "0123456789abcdef";
    out.append('"');
    const char16_t *p = reinterpret_cast<const char16_t *>(s.utf16());
    const char16_t *end = p + s.size();
    const char16_t *run = p;
    auto flush = [&](const char16_t *upTo) {
        if (upTo > run)
            out.append(QStringView(run, upTo - run).toUtf8());
    };
    auto escapeUnit = [&](char16_t u) {
        out.append("\\u");
        out.append(hex[(u >> 12) & 0xF]);
        out.append(hex[(u >> 8) & 0xF]);
        out.append(hex[(u >> 4) & 0xF]);
        out.append(hex[u & 0xF]);
    };
    while (p < end) {
        const char16_t u = *p;
        const char *simple = nullptr;
        switch (u) {
        case u'"':
            simple = "\\\"";
            break;
        case u'\\':
            simple = "\\\\";
            break;
        case u'\n':
            simple = "\\n";
            break;
        case u'\r':
            simple = "\\r";
            break;
        case u'\t':
            simple = "\\t";
            break;
        case u'\b':
            simple = "\\b";
            break;
        case u'\f':
            simple = "\\f";
            break;
        default:
            break;
        }
        if (simple) {
            flush(p);
            out.append(simple);
            run = ++p;
            continue;
        }
        if (u < 0x20) {
            flush(p);
            escapeUnit(u);
            run = ++p;
            continue;
        }
        if (QChar::isHighSurrogate(u) && p + 1 < end && QChar::isLowSurrogate(p[1])) {
            p += 2;
            continue;
        }
        if (QChar::isSurrogate(u)) {
            // A lone surrogate cannot be written as UTF-8; an escape keeps it exactly.
            flush(p);
            escapeUnit(u);
            run = ++p;
            continue;
        }
        ++p;
    }
    flush(end);
    out.append('"');
}

void writeValue(QByteArray &out, const Value &v, int depth)
{
    if (depth > MaxDepth) {
        out.append("null"); // a cycle or absurd nesting; never recurse without end
        return;
    }
    switch (v.kind()) {
    case Value::Kind::Absent:
    case Value::Kind::Null:
        out.append("null");
        return;
    case Value::Kind::Bool:
        out.append(v.boolValue() ? "true" : "false");
        return;
    case Value::Kind::Int:
        out.append(QByteArray::number(v.intValue()));
        return;
    case Value::Kind::Double: {
        const double d = v.doubleValue();
        if (!std::isfinite(d))
            out.append("null");
        else
            out.append(numberToText(d).toLatin1());
        return;
    }
    case Value::Kind::Text:
        writeString(out, v.textValue());
        return;
    case Value::Kind::Bytes:
        // Byte arrays have no JSON form; the base64 text is the useful one when one is ever written.
        writeString(out, QString::fromLatin1(v.bytesValue().toBase64()));
        return;
    case Value::Kind::Date: {
        const QDateTime t = QDateTime::fromMSecsSinceEpoch(qint64(v.dateValue()), Qt::UTC);
        writeString(out, t.toString(Qt::ISODateWithMs));
        return;
    }
    case Value::Kind::Record: {
        out.append('{');
        bool first = true;
        for (const Member &m : v.members()) {
            if (m.value.isAbsent())
                continue;
            if (!first)
                out.append(',');
            first = false;
            writeString(out, m.key);
            out.append(':');
            writeValue(out, m.value, depth + 1);
        }
        out.append('}');
        return;
    }
    case Value::Kind::List: {
        out.append('[');
        bool first = true;
        for (const Value &item : v.items()) {
            if (!first)
                out.append(',');
            first = false;
            writeValue(out, item, depth + 1);
        }
        out.append(']');
        return;
    }
    }
}

} // namespace

QByteArray Value::toJson() const
{
    QByteArray out;
    writeValue(out, *this, 0);
    return out;
}

} // namespace platform
