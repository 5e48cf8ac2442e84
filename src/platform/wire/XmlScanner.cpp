#include "platform/wire/XmlScanner.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr QByteArrayView CommentOpen("<!--");
constexpr QByteArrayView CDataOpen("<![CDATA[");

} // namespace

void XmlScanner::moveTo(qsizetype position)
{
    m_pos = position;
    m_searched = 0;
    m_quote = 0;
}

void XmlScanner::dropFront(qsizetype count)
{
    m_pos -= count;
    if (m_searched)
        m_searched -= count;
}

XmlScanner::Piece XmlScanner::finish(Kind kind, qsizetype end)
{
    const Piece piece{kind, m_pos, end};
    moveTo(end);
    return piece;
}

XmlScanner::Piece XmlScanner::needMore(qsizetype searched)
{
    m_searched = searched;
    return Piece{Kind::NeedMore, m_pos, m_pos};
}

XmlScanner::Piece XmlScanner::next(QByteArrayView data)
{
    const qsizetype size = data.size();
    if (m_pos >= size)
        return Piece{Kind::NeedMore, m_pos, m_pos};
    if (data[m_pos] != '<') {
        const void *lt = std::memchr(data.data() + m_pos, '<', size_t(size - m_pos));
        return finish(Kind::Text, lt ? static_cast<const char *>(lt) - data.data() : size);
    }
    if (size - m_pos < 2)
        return needMore(0);
    switch (data[m_pos + 1]) {
    case '/':
        return scanTag(data, Kind::EndTag);
    case '?':
        return scanUntil(data, Kind::Instruction, m_pos + 2, "?>");
    case '!': {
        const QByteArrayView rest = data.sliced(m_pos);
        if (rest.startsWith(CommentOpen))
            return scanUntil(data, Kind::Comment, m_pos + CommentOpen.size(), "-->");
        if (rest.startsWith(CDataOpen))
            return scanUntil(data, Kind::CData, m_pos + CDataOpen.size(), "]]>");
        // Too few bytes yet to tell a comment or character data from a declaration.
        if (CommentOpen.startsWith(rest) || CDataOpen.startsWith(rest))
            return needMore(0);
        return scanTag(data, Kind::Declaration);
    }
    default:
        return scanTag(data, Kind::StartTag);
    }
}

XmlScanner::Piece XmlScanner::scanTag(QByteArrayView data, Kind kind)
{
    const bool quotes = kind != Kind::EndTag;
    qsizetype i = m_searched ? m_searched : m_pos + 1;
    char quote = m_quote;
    for (const qsizetype size = data.size(); i < size; ++i) {
        const char c = data[i];
        // A '<' has no place inside a tag, not even in an attribute value: the tag is broken, and what follows is
        // scanned afresh from that '<'.
        if (c == '<')
            return finish(Kind::Broken, i);
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (quotes && (c == '"' || c == '\'')) {
            quote = c;
        } else if (c == '>') {
            return finish(kind == Kind::StartTag && data[i - 1] == '/' ? Kind::EmptyTag : kind, i + 1);
        }
    }
    m_quote = quote;
    return needMore(i);
}

XmlScanner::Piece XmlScanner::scanUntil(QByteArrayView data, Kind kind, qsizetype bodyStart, QByteArrayView terminator)
{
    const qsizetype from = std::max(bodyStart, m_searched);
    const qsizetype found = data.indexOf(terminator, from);
    if (found >= 0)
        return finish(kind, found + terminator.size());
    // The terminator may begin in the last bytes and end in the next chunk.
    return needMore(std::max(bodyStart, data.size() - (terminator.size() - 1)));
}

} // namespace platform
