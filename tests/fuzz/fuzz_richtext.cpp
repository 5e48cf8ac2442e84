// Sanitising arbitrary text: the result is well-formed mark-up of the subset only, read by a strict reader of its
// own here, and sanitising it again changes nothing.
#include "platform/wire/RichText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace Qt::StringLiterals;

using platform::RichText;

namespace {

[[noreturn]] void fail()
{
    std::abort();
}

void require(bool condition)
{
    if (!condition)
        fail();
}

// Reads the mark-up the sanitiser writes and nothing else; any other form aborts.
class StrictReader
{
public:
    explicit StrictReader(QStringView markup)
        : m_in(markup)
    { }

    void run()
    {
        while (m_pos < m_in.size()) {
            const QChar c = m_in[m_pos];
            if (c == u'<') {
                tag();
            } else if (c == u'&') {
                reference({u"&amp;", u"&lt;", u"&gt;", u"&quot;", u"&apos;"});
                text();
            } else {
                require(c != u'>' && c != u'"' && c != u'\'');
                character(c);
                text();
                ++m_pos;
            }
        }
        require(m_open.empty());
    }

private:
    void character(QChar c)
    {
        require(c == u'\t' || c.unicode() >= 0x20);
        require(c.unicode() < 0x7F || c.unicode() >= 0xA0);
        if (c.isHighSurrogate())
            require(m_pos + 1 < m_in.size() && m_in[m_pos + 1].isLowSurrogate());
        if (c.isLowSurrogate())
            require(m_pos > 0 && m_in[m_pos - 1].isHighSurrogate());
    }

    // Text stands anywhere but directly in a list.
    void text() { require(m_open.empty() || m_open.back() != u"ul"); }

    void reference(std::initializer_list<QStringView> allowed)
    {
        for (QStringView form : allowed) {
            if (m_in.sliced(m_pos).startsWith(form)) {
                m_pos += form.size();
                return;
            }
        }
        fail();
    }

    bool isOpen(QStringView name) const
    {
        for (const QString &open : m_open) {
            if (open == name)
                return true;
        }
        return false;
    }

    QString word()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_in.size() && m_in[m_pos] >= u'a' && m_in[m_pos] <= u'z')
            ++m_pos;
        require(m_pos > start);
        return m_in.sliced(start, m_pos - start).toString();
    }

    void expect(QChar c)
    {
        require(m_pos < m_in.size() && m_in[m_pos] == c);
        ++m_pos;
    }

    // An attribute value, decoded.
    QString value()
    {
        require(m_pos < m_in.size());
        const QChar quote = m_in[m_pos++];
        require(quote == u'\'' || quote == u'"');
        QString decoded;
        for (;;) {
            require(m_pos < m_in.size());
            const QChar c = m_in[m_pos];
            if (c == quote) {
                ++m_pos;
                return decoded;
            }
            require(c != u'<');
            if (quote == u'"' && c == u'&') {
                const QStringView rest = m_in.sliced(m_pos);
                const struct
                {
                    QStringView form;
                    QChar sign;
                } forms[] = {{u"&amp;", u'&'}, {u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&quot;", u'"'}};
                bool found = false;
                for (const auto &form : forms) {
                    if (rest.startsWith(form.form)) {
                        decoded += form.sign;
                        m_pos += form.form.size();
                        found = true;
                        break;
                    }
                }
                require(found);
                continue;
            }
            character(c);
            decoded += c;
            ++m_pos;
        }
    }

    void tag()
    {
        expect(u'<');
        if (m_pos < m_in.size() && m_in[m_pos] == u'/') {
            ++m_pos;
            const QString name = word();
            expect(u'>');
            require(!m_open.empty() && m_open.back() == name);
            m_open.pop_back();
            return;
        }
        const QString name = word();
        static const QStringList elements{u"b"_s, u"i"_s, u"u"_s, u"font"_s, u"a"_s, u"p"_s, u"ul"_s, u"li"_s, u"br"_s};
        require(elements.contains(name));

        QStringList names;
        while (m_pos < m_in.size() && m_in[m_pos] == u' ') {
            ++m_pos;
            const QString attribute = word();
            require(!names.contains(attribute));
            names << attribute;
            expect(u'=');
            const QString content = value();
            if (name == u"font") {
                require(attribute == u"color" || attribute == u"size" || attribute == u"face");
                require(!content.isEmpty());
            } else if (name == u"a" && attribute == u"href") {
                // Only these schemes, and no blank or line end where a browser would skip one to find another.
                const QString scheme = content.section(u':', 0, 0).toLower();
                require(scheme == u"http" || scheme == u"https" || scheme == u"mailto");
                require(content.trimmed() == content && !content.contains(u'\n') && !content.contains(u'\t')
                        && !content.contains(u'\r'));
            } else if (name == u"a") {
                require(attribute == u"target" && content == u"_blank");
            } else if (name == u"p") {
                require(attribute == u"align");
                require(QStringList{u"left"_s, u"right"_s, u"center"_s, u"justify"_s}.contains(content));
            } else {
                fail();
            }
        }
        expect(u'>');
        if (name == u"font")
            require(!names.isEmpty());
        if (name == u"a")
            require(names.contains(u"href"_s) && !isOpen(u"a"));
        if (name == u"li")
            require(!m_open.empty() && m_open.back() == u"ul");
        else
            text();
        if (name == u"ul")
            require(m_open.empty() || m_open.back() != u"ul");
        if (name == u"br")
            return;
        m_open.push_back(name);
        require(m_open.size() <= std::size_t(RichText::MaxDepth));
    }

    QStringView m_in;
    qsizetype m_pos = 0;
    std::vector<QString> m_open;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString sanitised = RichText::sanitise(html);
    StrictReader(sanitised).run();
    if (RichText::sanitise(sanitised) != sanitised)
        fail();
    return 0;
}
