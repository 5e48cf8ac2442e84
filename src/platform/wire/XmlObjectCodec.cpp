#include "platform/wire/XmlObjectCodec.h"

#include "platform/wire/XmlScanner.h"

#include <charconv>
#include <vector>

namespace platform {

namespace {

using Kind = XmlScanner::Kind;

bool isNameStart(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

bool isNameChar(char32_t c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool allBlank(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (!XmlScanner::isBlank(c))
            return false;
    }
    return true;
}

// --- Writing ---------------------------------------------------------------------------------------------------

// Characters that XML 1.0 cannot carry at all, not even as references.
bool isForbidden(char16_t c)
{
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xFFFE || c == 0xFFFF;
}

class Writer
{
public:
    QString error;
    QByteArray out;

    // `depth`: the elements around this one, so that nothing is written deeper than the reader takes.
    bool element(const QString &name, const Value &value, int depth)
    {
        if (depth >= XmlObjectCodec::MaxDepth)
            return fail(QStringLiteral("nesting too deep"));
        if (!XmlObjectCodec::isName(name))
            return fail(QStringLiteral("\"%1\" is not an element name").arg(name));
        const QByteArray tag = name.toUtf8();
        switch (value.kind()) {
        case Value::Kind::Absent:
        case Value::Kind::Null:
            return empty(tag);
        case Value::Kind::Bool:
        case Value::Kind::Int:
        case Value::Kind::Double:
            return text(tag, value.toText());
        case Value::Kind::Text:
            return text(tag, value.textValue());
        case Value::Kind::Bytes:
        case Value::Kind::Date:
            return fail(QStringLiteral("a %1 cannot be written as XML").arg(QLatin1StringView(value.kindName())));
        case Value::Kind::List:
            return fail(QStringLiteral("a list inside a list cannot be written as XML"));
        case Value::Kind::Record:
            break;
        }
        if (value.memberCount() == 0)
            return empty(tag);
        open(tag);
        for (const Member &m : value.members()) {
            if (m.value.isList()) {
                for (const Value &item : m.value.items()) {
                    if (!element(m.key, item, depth + 1))
                        return false;
                }
            } else if (!m.value.isAbsent() && !element(m.key, m.value, depth + 1)) {
                return false;
            }
        }
        close(tag);
        return true;
    }

private:
    bool fail(const QString &why)
    {
        if (error.isEmpty())
            error = QStringLiteral("cannot write XML: %1").arg(why);
        return false;
    }
    bool empty(const QByteArray &tag)
    {
        out += '<';
        out += tag;
        out += "/>";
        return true;
    }
    void open(const QByteArray &tag)
    {
        out += '<';
        out += tag;
        out += '>';
    }
    void close(const QByteArray &tag)
    {
        out += "</";
        out += tag;
        out += '>';
    }
    bool text(const QByteArray &tag, const QString &text)
    {
        if (text.isEmpty())
            return empty(tag);
        QString escaped;
        escaped.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar ch = text[i];
            const char16_t c = ch.unicode();
            // A surrogate stands only in its pair; alone, UTF-8 would turn it into another character.
            const bool paired = ch.isHighSurrogate() ? i + 1 < text.size() && text[i + 1].isLowSurrogate()
                                                     : !ch.isLowSurrogate() || (i > 0 && text[i - 1].isHighSurrogate());
            if (isForbidden(c) || !paired)
                return fail(QStringLiteral("the character U+%1 has no XML form").arg(uint(c), 4, 16, QLatin1Char('0')));
            switch (c) {
            case '&':
                escaped += QLatin1StringView("&amp;");
                break;
            case '<':
                escaped += QLatin1StringView("&lt;");
                break;
            case '>':
                escaped += QLatin1StringView("&gt;");
                break;
            case '\r': // a bare carriage return would be read back as a line feed
                escaped += QLatin1StringView("&#13;");
                break;
            default:
                escaped += ch;
            }
        }
        open(tag);
        out += escaped.toUtf8();
        close(tag);
        return true;
    }
};

// --- Reading ---------------------------------------------------------------------------------------------------

bool isNumberText(QByteArrayView t, bool &integral)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < n && t[i] >= '0' && t[i] <= '9')
            ++i;
        return i > from;
    };
    if (i < n && (t[i] == '-' || t[i] == '+'))
        ++i;
    if (!digits())
        return false;
    integral = true;
    if (i < n && t[i] == '.') {
        ++i;
        integral = false;
        if (!digits())
            return false;
    }
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        integral = false;
        if (i < n && (t[i] == '-' || t[i] == '+'))
            ++i;
        if (!digits())
            return false;
    }
    return i == n;
}

// "true" and "false" as flags, a decimal number as a number, anything else as it stands.
Value simpleValue(QString text)
{
    if (text == QLatin1StringView("true"))
        return Value(true);
    if (text == QLatin1StringView("false"))
        return Value(false);
    if (text.isEmpty() || text.size() > 64)
        return Value(std::move(text));
    const QByteArray latin = text.toLatin1();
    bool integral = false;
    if (!isNumberText(latin, integral))
        return Value(std::move(text));
    const char *first = latin.constData() + (latin.front() == '+' ? 1 : 0);
    const char *last = latin.constData() + latin.size();
    if (integral) {
        qint64 i = 0;
        if (const auto [ptr, ec] = std::from_chars(first, last, i); ec == std::errc() && ptr == last)
            return Value(i);
    }
    double d = 0;
    if (const auto [ptr, ec] = std::from_chars(first, last, d); ec == std::errc() && ptr == last)
        return Value(d);
    return Value(std::move(text));
}

// Puts one child's value into its parent's record: a second child of the same name turns the member into a list.
// A child's own value is never a list, so a list member is always one made here.
void addChild(Value &record, const QString &name, Value value)
{
    Value existing = record.get(name);
    if (existing.isAbsent())
        record.set(name, std::move(value));
    else if (existing.isList())
        existing.append(std::move(value));
    else
        record.set(name, Value::list({existing, std::move(value)}));
}

class Reader
{
public:
    Reader(QByteArrayView xml, const QStringList &textElements)
        : m_xml(xml)
        , m_textElements(textElements)
    {
        m_stack.push_back(Frame{});
        m_stack.back().record = Value::record();
    }

    Result<Value> read()
    {
        for (;;) {
            const XmlScanner::Piece piece = m_scanner.next(m_xml);
            const QByteArrayView bytes = m_xml.sliced(piece.begin, piece.end - piece.begin);
            switch (piece.kind) {
            case Kind::NeedMore:
                if (m_scanner.position() < m_xml.size())
                    return failure(QStringLiteral("markup that is not finished"));
                if (m_stack.size() > 1)
                    return failure(QStringLiteral("an element that is not closed"));
                return m_stack.front().record;
            case Kind::Text:
                if (m_stack.size() == 1) {
                    if (!allBlank(bytes))
                        return failure(QStringLiteral("text outside any element"));
                } else if (!appendText(bytes)) {
                    return Result<Value>(Error{m_error});
                }
                break;
            case Kind::CData:
                if (m_stack.size() == 1)
                    return failure(QStringLiteral("character data outside any element"));
                appendRaw(bytes.sliced(9, bytes.size() - 12));
                break;
            case Kind::StartTag:
            case Kind::EmptyTag:
                if (!startTag(bytes, piece.kind == Kind::EmptyTag))
                    return Result<Value>(Error{m_error});
                break;
            case Kind::EndTag:
                if (!endTag(bytes))
                    return Result<Value>(Error{m_error});
                break;
            case Kind::Comment:
            case Kind::Instruction:
                break;
            case Kind::Declaration:
                return failure(QStringLiteral("document type declarations are not accepted"));
            case Kind::Broken:
                return failure(QStringLiteral("a tag cut by '<'"));
            }
        }
    }

private:
    struct Frame
    {
        QString name;
        QByteArrayView rawName;
        QString text;
        Value record; // set once the first child element appears
    };

    Result<Value> failure(const QString &why) { return Result<Value>::failure(message(why)); }
    QString message(const QString &why) const
    {
        return QStringLiteral("invalid XML at byte %1: %2").arg(m_scanner.position()).arg(why);
    }
    bool fail(const QString &why)
    {
        m_error = message(why);
        return false;
    }

    // A name at `i` of a tag's bytes; `i` moves past it.
    static QByteArrayView name(QByteArrayView tag, qsizetype &i)
    {
        const qsizetype from = i;
        if (i < tag.size() && isNameStart(uchar(tag[i]))) {
            ++i;
            while (i < tag.size() && isNameChar(uchar(tag[i])))
                ++i;
        }
        return tag.sliced(from, i - from);
    }
    static void skipBlanks(QByteArrayView tag, qsizetype &i)
    {
        while (i < tag.size() && XmlScanner::isBlank(tag[i]))
            ++i;
    }

    bool startTag(QByteArrayView tag, bool empty)
    {
        // tag is "<name attr='v' ...>" or the same ending in "/>".
        const QByteArrayView inner = tag.sliced(1, tag.size() - (empty ? 3 : 2));
        qsizetype i = 0;
        const QByteArrayView rawName = name(inner, i);
        if (rawName.isEmpty())
            return fail(QStringLiteral("a start tag without a name"));
        while (i < inner.size()) {
            const qsizetype before = i;
            skipBlanks(inner, i);
            if (i == inner.size())
                break;
            if (i == before || name(inner, i).isEmpty())
                return fail(QStringLiteral("a malformed attribute"));
            skipBlanks(inner, i);
            if (i == inner.size() || inner[i] != '=')
                return fail(QStringLiteral("an attribute without a value"));
            ++i;
            skipBlanks(inner, i);
            if (i == inner.size() || (inner[i] != '"' && inner[i] != '\''))
                return fail(QStringLiteral("an attribute value without quotes"));
            const qsizetype close = inner.indexOf(inner[i], i + 1);
            if (close < 0)
                return fail(QStringLiteral("an attribute value without its closing quote"));
            i = close + 1;
        }
        if (int(m_stack.size()) > XmlObjectCodec::MaxDepth)
            return fail(QStringLiteral("nesting too deep"));
        const QString elementName = QString::fromUtf8(rawName);
        Frame &parent = m_stack.back();
        if (parent.record.isAbsent())
            parent.record = Value::record();
        if (empty) {
            addChild(parent.record, elementName, leafValue(elementName, QString()));
            return true;
        }
        m_stack.push_back(Frame{elementName, rawName, QString(), Value()});
        return true;
    }

    bool endTag(QByteArrayView tag)
    {
        qsizetype i = 2;
        const QByteArrayView rawName = name(tag, i);
        skipBlanks(tag, i);
        if (rawName.isEmpty() || i != tag.size() - 1)
            return fail(QStringLiteral("a malformed end tag"));
        if (m_stack.size() == 1)
            return fail(QStringLiteral("an end tag outside any element"));
        if (rawName != m_stack.back().rawName)
            return fail(QStringLiteral("an end tag that does not match its start tag"));
        Frame frame = std::move(m_stack.back());
        m_stack.pop_back();
        Value value = frame.record.isAbsent() ? leafValue(frame.name, std::move(frame.text)) : frame.record;
        addChild(m_stack.back().record, frame.name, std::move(value));
        return true;
    }

    Value leafValue(const QString &elementName, QString text) const
    {
        if (m_textElements.contains(elementName))
            return Value(std::move(text));
        return simpleValue(std::move(text));
    }

    // Character data as it stands, with line ends made line feeds as XML reads them.
    void appendRaw(QByteArrayView bytes)
    {
        Frame &frame = m_stack.back();
        if (!frame.record.isAbsent())
            return; // text beside child elements is not kept
        if (!bytes.contains('\r')) {
            frame.text += QString::fromUtf8(bytes);
            return;
        }
        QByteArray normalized = bytes.toByteArray();
        normalized.replace("\r\n", "\n");
        normalized.replace('\r', '\n');
        frame.text += QString::fromUtf8(normalized);
    }

    // Text with its references resolved.
    bool appendText(QByteArrayView bytes)
    {
        qsizetype from = 0;
        for (;;) {
            const qsizetype amp = bytes.indexOf('&', from);
            appendRaw(bytes.sliced(from, (amp < 0 ? bytes.size() : amp) - from));
            if (amp < 0)
                return true;
            const qsizetype semicolon = bytes.indexOf(';', amp);
            if (semicolon < 0 || semicolon - amp > 12)
                return fail(QStringLiteral("a '&' that begins no reference"));
            const QByteArrayView ref = bytes.sliced(amp + 1, semicolon - amp - 1);
            char32_t c = 0;
            if (ref == "lt")
                c = '<';
            else if (ref == "gt")
                c = '>';
            else if (ref == "amp")
                c = '&';
            else if (ref == "quot")
                c = '"';
            else if (ref == "apos")
                c = '\'';
            else if (!characterReference(ref, c))
                return fail(QStringLiteral("an unknown or invalid reference"));
            if (m_stack.back().record.isAbsent())
                m_stack.back().text += QString::fromUcs4(&c, 1);
            from = semicolon + 1;
        }
    }

    static bool characterReference(QByteArrayView ref, char32_t &out)
    {
        if (ref.size() < 2 || ref[0] != '#')
            return false;
        const bool hex = ref[1] == 'x';
        const QByteArrayView digits = ref.sliced(hex ? 2 : 1);
        if (digits.isEmpty())
            return false;
        quint32 code = 0;
        const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
        if (ec != std::errc() || ptr != digits.data() + digits.size())
            return false;
        // Only characters that XML allows: no NUL or other C0 controls but blanks, no surrogates, nothing past
        // the last code point.
        const bool allowed = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
            || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
        out = char32_t(code);
        return allowed;
    }

    QByteArrayView m_xml;
    const QStringList &m_textElements;
    XmlScanner m_scanner;
    std::vector<Frame> m_stack;
    QString m_error;
};

} // namespace

bool XmlObjectCodec::isName(QStringView name)
{
    if (name.isEmpty() || !isNameStart(name.front().unicode()))
        return false;
    for (const QChar c : name) {
        if (!isNameChar(c.unicode()))
            return false;
    }
    return true;
}

Result<QByteArray> XmlObjectCodec::encode(const Value &value, QStringView rootName)
{
    Writer writer;
    const QString root = rootName.toString();
    bool ok = true;
    if (value.isList()) {
        for (const Value &item : value.items()) {
            if (!(ok = writer.element(root, item, 0)))
                break;
        }
    } else {
        ok = writer.element(root, value, 0);
    }
    if (!ok)
        return Result<QByteArray>::failure(writer.error);
    return writer.out;
}

Result<Value> XmlObjectCodec::decode(QByteArrayView xml, const QStringList &textElements)
{
    return Reader(xml, textElements).read();
}

} // namespace platform
