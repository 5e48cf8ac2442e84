#include "platform/wire/RichText.h"

#include <QHash>
#include <QUrl>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

using Element = RichText::Element;
using Attributes = RichText::Attributes;
using Align = RichText::Align;

constexpr char32_t Replacement = 0xFFFD;

// Latin-1 references, from U+00A0 on, in code order.
constexpr const char *Latin1Names[]
    = {"nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
       "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
       "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
       "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
       "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
       "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
       "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
       "iacute", "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
       "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};
static_assert(std::size(Latin1Names) == 96);

struct NamedReference
{
    const char *name;
    char16_t code;
};

// The XML five with their old upper-case forms, and the typographic signs editors write.
constexpr NamedReference OtherNames[]
    = {{"amp", u'&'},      {"lt", u'<'},       {"gt", u'>'},       {"quot", u'"'},     {"apos", u'\''},
       {"AMP", u'&'},      {"LT", u'<'},       {"GT", u'>'},       {"QUOT", u'"'},     {"euro", 0x20AC},
       {"sbquo", 0x201A},  {"bdquo", 0x201E},  {"lsquo", 0x2018},  {"rsquo", 0x2019},  {"ldquo", 0x201C},
       {"rdquo", 0x201D},  {"lsaquo", 0x2039}, {"rsaquo", 0x203A}, {"ndash", 0x2013},  {"mdash", 0x2014},
       {"hellip", 0x2026}, {"bull", 0x2022},   {"dagger", 0x2020}, {"Dagger", 0x2021}, {"permil", 0x2030},
       {"trade", 0x2122},  {"fnof", 0x0192},   {"circ", 0x02C6},   {"tilde", 0x02DC},  {"OElig", 0x0152},
       {"oelig", 0x0153},  {"Scaron", 0x0160}, {"scaron", 0x0161}, {"Yuml", 0x0178},   {"ensp", 0x2002},
       {"emsp", 0x2003},   {"thinsp", 0x2009}, {"zwnj", 0x200C},   {"zwj", 0x200D},    {"lrm", 0x200E},
       {"rlm", 0x200F},    {"larr", 0x2190},   {"uarr", 0x2191},   {"rarr", 0x2192},   {"darr", 0x2193}};

constexpr qsizetype LongestReferenceName = 8;

// Numeric references to 0x80-0x9F mean the Windows-1252 signs there, as browsers read them; 0 where it has none.
constexpr char16_t Windows1252[32]
    = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
       0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
       0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

const QHash<QString, char16_t> &namedReferences()
{
    static const QHash<QString, char16_t> table = [] {
        QHash<QString, char16_t> names;
        for (std::size_t i = 0; i < std::size(Latin1Names); ++i)
            names.insert(QString::fromLatin1(Latin1Names[i]), char16_t(0xA0 + i));
        for (const NamedReference &reference : OtherNames)
            names.insert(QString::fromLatin1(reference.name), reference.code);
        return names;
    }();
    return table;
}

template<typename Enum>
struct Named
{
    Enum value;
    QStringView name;
};

constexpr Named<Element> ElementNames[]
    = {{Element::Bold, u"b"}, {Element::Italic, u"i"},    {Element::Underline, u"u"}, {Element::Font, u"font"},
       {Element::Link, u"a"}, {Element::Paragraph, u"p"}, {Element::List, u"ul"},     {Element::ListItem, u"li"}};

constexpr Named<Align> AlignNames[]
    = {{Align::Left, u"left"}, {Align::Right, u"right"}, {Align::Center, u"center"}, {Align::Justify, u"justify"}};

template<typename Enum, std::size_t N>
std::optional<Enum> valueNamed(const Named<Enum> (&names)[N], QStringView name)
{
    for (const Named<Enum> &named : names) {
        if (named.name == name)
            return named.value;
    }
    return std::nullopt;
}

template<typename Enum, std::size_t N>
QStringView nameOf(const Named<Enum> (&names)[N], Enum value)
{
    for (const Named<Enum> &named : names) {
        if (named.value == value)
            return named.name;
    }
    return {};
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isTagSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

QChar asciiLower(QChar c)
{
    return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
}

QString asciiLowered(QStringView text)
{
    QString lowered(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        lowered[i] = asciiLower(text[i]);
    return lowered;
}

// Whether a character may stand in the result: no control character but the tab, no non-character.
bool admissible(char32_t c)
{
    if (c == u'\t')
        return true;
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
        return false;
    if ((c >= 0xD800 && c <= 0xDFFF) || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE)
        return false;
    return c <= 0x10FFFF;
}

void append(QString &out, char32_t c)
{
    if (c > 0xFFFF) {
        out += QChar::highSurrogate(c);
        out += QChar::lowSurrogate(c);
    } else {
        out += QChar(char16_t(c));
    }
}

// The character at i, a surrogate pair read as one; a lone surrogate reads as the replacement character.
char32_t codePointAt(QStringView text, qsizetype i, qsizetype &length)
{
    const QChar c = text[i];
    length = 1;
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        length = 2;
        return QChar::surrogateToUcs4(c, text[i + 1]);
    }
    return c.isSurrogate() ? Replacement : c.unicode();
}

struct Reference
{
    qsizetype length = 0; // 0: the ampersand starts no reference and stands for itself
    char32_t code = 0;
};

// The character reference that starts at the ampersand at i: "&#65;", "&#x41;" (the semicolon may be left out, as
// browsers allow) or a named one with its semicolon. A number out of range reads as the replacement character.
Reference referenceAt(QStringView text, qsizetype i)
{
    const qsizetype n = text.size();
    qsizetype j = i + 1;
    if (j < n && text[j] == u'#') {
        ++j;
        const bool hex = j < n && (text[j] == u'x' || text[j] == u'X');
        if (hex)
            ++j;
        const qsizetype digits = j;
        char32_t value = 0;
        bool tooBig = false;
        for (; j < n && (hex ? isHexDigit(text[j]) : isAsciiDigit(text[j])); ++j) {
            if (tooBig)
                continue;
            const int digit = isAsciiDigit(text[j]) ? text[j].unicode() - u'0' : (text[j].unicode() | 0x20) - u'a' + 10;
            value = value * (hex ? 16 : 10) + char32_t(digit);
            tooBig = value > 0x10FFFF;
        }
        if (j == digits)
            return {};
        if (j < n && text[j] == u';')
            ++j;
        char32_t code = value;
        if (tooBig || value == 0 || (value >= 0xD800 && value <= 0xDFFF))
            code = Replacement;
        else if (value >= 0x80 && value < 0xA0)
            code = Windows1252[value - 0x80];
        return {j - i, code};
    }
    while (j < n && j - i - 1 < LongestReferenceName && (isAsciiLetter(text[j]) || isAsciiDigit(text[j])))
        ++j;
    if (j == i + 1 || j >= n || text[j] != u';')
        return {};
    const auto found = namedReferences().constFind(text.sliced(i + 1, j - i - 1).toString());
    if (found == namedReferences().constEnd())
        return {};
    return {j + 1 - i, char32_t(found.value())};
}

// An attribute value as it reads: references decoded, lone surrogates replaced, control characters other than
// tabs and line ends left out.
QString decoded(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size();) {
        char32_t c;
        qsizetype length;
        if (value[i] == u'&') {
            const Reference reference = referenceAt(value, i);
            c = reference.length ? reference.code : char32_t(u'&');
            length = reference.length ? reference.length : 1;
        } else {
            c = codePointAt(value, i, length);
        }
        i += length;
        if (admissible(c) || c == u'\n' || c == u'\r')
            append(out, c);
    }
    return out;
}

// An attribute value, decoded.
QString cleanAddress(const QString &address)
{
    QString cleaned;
    cleaned.reserve(address.size());
    for (QChar c : address) {
        if (c != u'\t' && c != u'\n' && c != u'\r')
            cleaned += c;
    }
    qsizetype first = 0;
    qsizetype last = cleaned.size();
    while (first < last && cleaned[first].unicode() <= 0x20)
        ++first;
    while (last > first && cleaned[last - 1].unicode() <= 0x20)
        --last;
    cleaned = cleaned.sliced(first, last - first);

    const qsizetype colon = cleaned.indexOf(u':');
    if (colon <= 0 || !isAsciiLetter(cleaned[0]))
        return {};
    for (qsizetype i = 1; i < colon; ++i) {
        const QChar c = cleaned[i];
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != u'+' && c != u'-' && c != u'.')
            return {};
    }
    const QString scheme = asciiLowered(QStringView(cleaned).first(colon));
    if (scheme != u"http"_s && scheme != u"https"_s && scheme != u"mailto"_s)
        return {};
    // What the link will be opened as must agree.
    const QUrl url(cleaned);
    if (!url.isValid() || url.scheme().compare(scheme, Qt::CaseInsensitive) != 0)
        return {};
    return cleaned;
}

// The 16 colour names of HTML.
bool isColorName(const QString &name)
{
    static const QStringList names{u"black"_s,  u"silver"_s,  u"gray"_s,  u"white"_s, u"maroon"_s, u"red"_s,
                                   u"purple"_s, u"fuchsia"_s, u"green"_s, u"lime"_s,  u"olive"_s,  u"yellow"_s,
                                   u"navy"_s,   u"blue"_s,    u"teal"_s,  u"aqua"_s};
    return names.contains(name);
}

QString checkedColor(const QString &value)
{
    const QString color = value.trimmed();
    if (color.size() == 7 && color[0] == u'#') {
        for (qsizetype i = 1; i < 7; ++i) {
            if (!isHexDigit(color[i]))
                return {};
        }
        return color;
    }
    const QString name = asciiLowered(color);
    return isColorName(name) ? name : QString();
}

// A text field's size: pixels (1 to 127), or a change of them ("+2", "-1", up to 99).
void checkSize(const QString &value, Attributes &attributes)
{
    const QString size = value.trimmed();
    const bool relative = !size.isEmpty() && (size[0] == u'+' || size[0] == u'-');
    const QStringView digits = QStringView(size).sliced(relative ? 1 : 0);
    if (digits.isEmpty() || digits.size() > 3)
        return;
    for (QChar c : digits) {
        if (!isAsciiDigit(c))
            return;
    }
    const int number = digits.toInt();
    if (number < 1 || number > (relative ? 99 : 127))
        return;
    attributes.size = relative && size[0] == u'-' ? -number : number;
    attributes.sizeIsRelative = relative;
}

// Font families: letters, digits, blanks, hyphens, underscores and dots, separated by commas.
QString checkedFace(const QString &value)
{
    const QString face = value.trimmed();
    if (face.isEmpty() || face.size() > 128)
        return {};
    bool letter = false;
    for (QChar c : face) {
        letter = letter || c.isLetter();
        if (!c.isLetterOrNumber() && c != u' ' && c != u'-' && c != u'_' && c != u',' && c != u'.')
            return {};
    }
    return letter ? face : QString();
}

Align checkedAlign(const QString &value)
{
    return valueNamed(AlignNames, asciiLowered(value.trimmed())).value_or(Align::None);
}

// The structure of the result: which elements are open, so that each start lands in its place and each end closes
// what it must. Ends that match nothing open are ignored. A font or link that is not shown (nothing in it passed)
// stays open only as a marker that its own end removes: it changes the structure in no way, so that what the result
// shows is all there is to it.
class Tree
{
public:
    explicit Tree(RichText::Sink &sink)
        : m_sink(sink)
    { }

    void start(Element element, const Attributes &attributes, bool shown)
    {
        if (element == Element::Link) {
            // Links do not nest; a refused one still ends the one before it, so that its text is never a link's.
            if (const auto open = findShown(Element::Link))
                closeFrom(*open);
        } else if (element == Element::ListItem) {
            // An item ends the one before it, or the paragraph it would fall into.
            if (const auto open = findShown(Element::ListItem))
                closeFrom(*open);
            else if (const auto paragraph = findInItem(Element::Paragraph))
                closeFrom(*paragraph);
        } else if (element == Element::Paragraph) {
            if (const auto open = findInItem(Element::Paragraph))
                closeFrom(*open);
        }
        if (element != Element::ListItem && shown)
            closeListOnTop();

        const bool newList = element == Element::ListItem && !listOnTop();
        if (m_open.size() + (newList ? 2 : 1) > std::size_t(RichText::MaxDepth)) {
            ++m_ignored[std::size_t(element)];
            return;
        }
        if (newList) {
            m_open.push_back({Element::List, true});
            m_sink.start(Element::List, {});
        }
        m_open.push_back({element, shown});
        if (shown)
            m_sink.start(element, attributes);
    }

    void end(Element element)
    {
        // An element started beyond the depth cap was never opened: its end goes with it.
        int &ignored = m_ignored[std::size_t(element)];
        if (ignored > 0) {
            --ignored;
            return;
        }
        std::optional<std::size_t> open;
        for (std::size_t i = m_open.size(); !open && i-- > 0;) {
            if (m_open[i].element == element)
                open = i;
            else if (element == Element::Paragraph && m_open[i].element == Element::ListItem)
                break;
        }
        if (!open)
            return;
        if (m_open[*open].shown)
            closeFrom(*open);
        else
            m_open.erase(m_open.begin() + std::ptrdiff_t(*open));
    }

    void text(QStringView text)
    {
        if (text.isEmpty())
            return;
        if (listOnTop()) {
            // Blanks between items are layout, not content.
            if (std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' ' || c == u'\t'; }))
                return;
            closeListOnTop();
        }
        m_sink.text(text);
    }

    void lineBreak()
    {
        closeListOnTop();
        m_sink.lineBreak();
    }

    void finish() { closeFrom(0); }

private:
    struct Open
    {
        Element element;
        bool shown;
    };

    std::optional<std::size_t> findShown(Element element) const
    {
        for (std::size_t i = m_open.size(); i-- > 0;) {
            if (m_open[i].element == element && m_open[i].shown)
                return i;
        }
        return std::nullopt;
    }

    // The nearest open paragraph inside the innermost item, if any (paragraphs and items are always shown).
    std::optional<std::size_t> findInItem(Element element) const
    {
        for (std::size_t i = m_open.size(); i-- > 0;) {
            if (m_open[i].element == element)
                return i;
            if (m_open[i].element == Element::ListItem)
                break;
        }
        return std::nullopt;
    }

    // The innermost shown element is a list.
    std::optional<std::size_t> listAt() const
    {
        for (std::size_t i = m_open.size(); i-- > 0;) {
            if (m_open[i].shown)
                return m_open[i].element == Element::List ? std::optional(i) : std::nullopt;
        }
        return std::nullopt;
    }

    bool listOnTop() const { return listAt().has_value(); }

    // A list holds items only: anything else shown ends it.
    void closeListOnTop()
    {
        if (const auto list = listAt())
            closeFrom(*list);
    }

    void closeFrom(std::size_t index)
    {
        while (m_open.size() > index) {
            const Open open = m_open.back();
            m_open.pop_back();
            if (open.shown)
                m_sink.end(open.element);
        }
    }

    RichText::Sink &m_sink;
    std::vector<Open> m_open;
    std::array<int, 8> m_ignored{};
};

// The attributes the subset knows, the first of each name as written.
struct TagAttributes
{
    std::optional<QStringView> color, size, face, href, target, align;

    void take(QStringView name, QStringView value)
    {
        std::optional<QStringView> *slot = nullptr;
        const QString lowered = asciiLowered(name);
        if (lowered == u"color"_s)
            slot = &color;
        else if (lowered == u"size"_s)
            slot = &size;
        else if (lowered == u"face"_s)
            slot = &face;
        else if (lowered == u"href"_s)
            slot = &href;
        else if (lowered == u"target"_s)
            slot = &target;
        else if (lowered == u"align"_s)
            slot = &align;
        if (slot && !*slot)
            *slot = value;
    }
};

// The elements read from the text; lists are the sanitiser's own.
std::optional<Element> elementNamed(const QString &name)
{
    const std::optional<Element> element = valueNamed(ElementNames, name);
    return element == Element::List ? std::nullopt : element;
}

// Elements whose content is not text to show: it goes with them, up to their end tag (or the end of the text).
bool holdsNoText(const QString &name)
{
    static const QStringList names{u"script"_s, u"style"_s,   u"title"_s,    u"textarea"_s, u"xmp"_s,
                                   u"iframe"_s, u"noembed"_s, u"noframes"_s, u"noscript"_s};
    return names.contains(name);
}

// Reads the text from left to right once: text, references, tags, comments. A tag, comment or declaration left open
// at the end takes the rest of the text with it, as in a browser.
class Reader
{
public:
    Reader(QStringView html, Tree &tree)
        : m_in(html)
        , m_tree(tree)
    { }

    void run()
    {
        const qsizetype n = m_in.size();
        while (m_pos < n) {
            const QChar c = m_in[m_pos];
            if (c == u'<') {
                markup();
            } else if (c == u'&') {
                const Reference reference = referenceAt(m_in, m_pos);
                put(reference.length ? reference.code : char32_t(u'&'));
                m_pos += reference.length ? reference.length : 1;
            } else {
                qsizetype length;
                put(codePointAt(m_in, m_pos, length));
                m_pos += length;
            }
        }
        flush();
        m_tree.finish();
    }

private:
    void put(char32_t c)
    {
        const bool pairedLf = c == u'\n' && m_afterCr;
        m_afterCr = c == u'\r';
        if (pairedLf)
            return;
        if (c == u'\r' || c == u'\n') {
            flush();
            m_tree.lineBreak();
        } else if (admissible(c)) {
            append(m_text, c);
        }
    }

    void flush()
    {
        m_tree.text(m_text);
        m_text.clear();
    }

    // At a "<".
    void markup()
    {
        const qsizetype n = m_in.size();
        const QStringView rest = m_in.sliced(m_pos);
        if (rest.startsWith(u"<!--")) {
            // "<!-->" and "<!--->" end where they begin.
            skipPast(u"-->", m_pos + 2);
            return;
        }
        if (rest.startsWith(u"<![CDATA[")) {
            // Its content is text, nothing in it mark-up.
            const qsizetype from = m_pos + 9;
            const qsizetype to = m_in.indexOf(u"]]>", from);
            const QStringView content = m_in.sliced(from, (to < 0 ? n : to) - from);
            for (qsizetype i = 0; i < content.size();) {
                qsizetype length;
                put(codePointAt(content, i, length));
                i += length;
            }
            m_pos = to < 0 ? n : to + 3;
            return;
        }
        if (rest.size() > 1 && (rest[1] == u'!' || rest[1] == u'?')) {
            skipPast(u">", m_pos + 2);
            return;
        }
        const bool closing = rest.size() > 1 && rest[1] == u'/';
        const qsizetype nameStart = m_pos + (closing ? 2 : 1);
        if (nameStart >= n || !isAsciiLetter(m_in[nameStart])) {
            // A "<" that opens nothing is text.
            put(u'<');
            ++m_pos;
            return;
        }

        qsizetype i = nameStart;
        while (i < n && !isTagSpace(m_in[i]) && m_in[i] != u'/' && m_in[i] != u'>')
            ++i;
        const QString name = asciiLowered(m_in.sliced(nameStart, i - nameStart));
        TagAttributes attributes;
        if (!readAttributes(i, attributes)) {
            m_pos = n;
            return;
        }
        m_pos = i;
        m_afterCr = false;
        flush();
        tag(name, closing, attributes);
    }

    // The attributes from i up to the tag's ">", which i is left past. False when the text ends first.
    bool readAttributes(qsizetype &i, TagAttributes &attributes) const
    {
        const qsizetype n = m_in.size();
        for (;;) {
            while (i < n && (isTagSpace(m_in[i]) || m_in[i] == u'/'))
                ++i;
            if (i >= n)
                return false;
            if (m_in[i] == u'>') {
                ++i;
                return true;
            }
            const qsizetype nameStart = i++;
            while (i < n && !isTagSpace(m_in[i]) && m_in[i] != u'/' && m_in[i] != u'>' && m_in[i] != u'=')
                ++i;
            const QStringView name = m_in.sliced(nameStart, i - nameStart);
            while (i < n && isTagSpace(m_in[i]))
                ++i;
            if (i >= n || m_in[i] != u'=') {
                attributes.take(name, {});
                continue;
            }
            ++i;
            while (i < n && isTagSpace(m_in[i]))
                ++i;
            if (i >= n)
                return false;
            qsizetype valueStart = i;
            qsizetype valueEnd;
            if (m_in[i] == u'"' || m_in[i] == u'\'') {
                valueStart = i + 1;
                valueEnd = m_in.indexOf(m_in[i], valueStart);
                if (valueEnd < 0)
                    return false;
                i = valueEnd + 1;
            } else {
                while (i < n && !isTagSpace(m_in[i]) && m_in[i] != u'>')
                    ++i;
                valueEnd = i;
            }
            attributes.take(name, m_in.sliced(valueStart, valueEnd - valueStart));
        }
    }

    void tag(const QString &name, bool closing, const TagAttributes &raw)
    {
        if (name == u"br"_s) {
            // "</br>" breaks the line too, as in a browser.
            m_tree.lineBreak();
            return;
        }
        if (!closing && holdsNoText(name)) {
            skipContentOf(name);
            return;
        }
        const std::optional<Element> element = elementNamed(name);
        if (!element)
            return;
        if (closing) {
            m_tree.end(*element);
            return;
        }
        Attributes attributes;
        bool shown = true;
        if (*element == Element::Font) {
            if (raw.color)
                attributes.color = checkedColor(decoded(*raw.color));
            if (raw.size)
                checkSize(decoded(*raw.size), attributes);
            if (raw.face)
                attributes.face = checkedFace(decoded(*raw.face));
            shown = !attributes.color.isEmpty() || attributes.size != 0 || !attributes.face.isEmpty();
        } else if (*element == Element::Link) {
            if (raw.href)
                attributes.href = cleanAddress(decoded(*raw.href));
            if (raw.target)
                attributes.blankTarget = asciiLowered(decoded(*raw.target).trimmed()) == u"_blank"_s;
            shown = !attributes.href.isEmpty();
        } else if (*element == Element::Paragraph && raw.align) {
            attributes.align = checkedAlign(decoded(*raw.align));
        }
        m_tree.start(*element, attributes, shown);
    }

    // Past the end tag of the element just started, or to the end of the text.
    void skipContentOf(const QString &name)
    {
        const qsizetype n = m_in.size();
        for (qsizetype at = m_pos; (at = m_in.indexOf(u"</", at)) >= 0; at += 2) {
            const qsizetype after = at + 2 + name.size();
            if (after > n || asciiLowered(m_in.sliced(at + 2, name.size())) != name)
                continue;
            if (after == n || isTagSpace(m_in[after]) || m_in[after] == u'/' || m_in[after] == u'>') {
                skipPast(u">", after);
                return;
            }
        }
        m_pos = n;
    }

    void skipPast(QStringView end, qsizetype from)
    {
        const qsizetype at = m_in.indexOf(end, from);
        m_pos = at < 0 ? m_in.size() : at + end.size();
    }

    QStringView m_in;
    Tree &m_tree;
    qsizetype m_pos = 0;
    QString m_text;
    bool m_afterCr = false;
};

struct EscapedSign
{
    QChar sign;
    QStringView form;
};

// Text escapes its apostrophes too, as the suite's own writers do, so that its texts come out as they went in; a
// value between double quotes leaves them.
constexpr EscapedSign EscapedSigns[]
    = {{u'&', u"&amp;"}, {u'<', u"&lt;"}, {u'>', u"&gt;"}, {u'"', u"&quot;"}, {u'\'', u"&apos;"}};

enum class Escape { Text, Attribute };

void escapeInto(QString &out, QStringView text, Escape escape)
{
    const auto signs = std::span(EscapedSigns).first(escape == Escape::Text ? 5 : 4);
    for (QChar c : text) {
        const auto escaped
            = std::find_if(signs.begin(), signs.end(), [c](const EscapedSign &e) { return e.sign == c; });
        if (escaped == signs.end())
            out += c;
        else
            out += escaped->form;
    }
}

// A value stands between apostrophes, as the suite writes them, wherever that keeps it as it is: the rich-text
// label reads such a value without references, so it must hold no apostrophe and no ampersand that would start
// one. Any other value stands between double quotes, escaped.
void attributeInto(QString &out, QStringView name, QStringView value)
{
    out += u' ';
    out += name;
    bool plain = true;
    for (qsizetype i = 0; plain && i < value.size(); ++i) {
        const QChar c = value[i];
        plain = c != u'\'' && c != u'<' && (c != u'&' || referenceAt(value, i).length == 0);
    }
    if (plain) {
        out += u"='"_s;
        out += value;
        out += u'\'';
    } else {
        out += u"=\""_s;
        escapeInto(out, value, Escape::Attribute);
        out += u'"';
    }
}

class MarkupWriter final : public RichText::Sink
{
public:
    explicit MarkupWriter(QString &out)
        : m_out(out)
    { }

    void start(Element element, const Attributes &attributes) override
    {
        m_out += u'<';
        m_out += nameOf(ElementNames, element);
        if (element == Element::Font) {
            if (!attributes.color.isEmpty())
                attributeInto(m_out, u"color", attributes.color);
            if (attributes.size != 0) {
                const QString size = (attributes.sizeIsRelative && attributes.size > 0 ? u"+"_s : QString())
                    + QString::number(attributes.size);
                attributeInto(m_out, u"size", size);
            }
            if (!attributes.face.isEmpty())
                attributeInto(m_out, u"face", attributes.face);
        } else if (element == Element::Link) {
            attributeInto(m_out, u"href", attributes.href);
            if (attributes.blankTarget)
                attributeInto(m_out, u"target", u"_blank");
        } else if (element == Element::Paragraph && attributes.align != Align::None) {
            attributeInto(m_out, u"align", nameOf(AlignNames, attributes.align));
        }
        m_out += u'>';
    }

    void end(Element element) override
    {
        m_out += u"</"_s;
        m_out += nameOf(ElementNames, element);
        m_out += u'>';
    }

    void text(QStringView text) override { escapeInto(m_out, text, Escape::Text); }

    void lineBreak() override { m_out += u"<br>"_s; }

private:
    QString &m_out;
};

} // namespace

void RichText::sanitise(QStringView html, Sink &sink)
{
    Tree tree(sink);
    Reader(html, tree).run();
}

QString RichText::sanitise(QStringView html)
{
    QString out;
    out.reserve(html.size());
    MarkupWriter writer(out);
    sanitise(html, writer);
    return out;
}

QString RichText::linkAddress(QStringView href)
{
    return cleanAddress(decoded(href));
}

bool RichText::isLinkAddress(QStringView address)
{
    return !address.isEmpty() && cleanAddress(address.toString()) == address;
}

} // namespace platform
