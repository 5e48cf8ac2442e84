#include "platform/wire/ChatStreamFramer.h"

#include "platform/wire/XmlObjectCodec.h"

namespace platform {

namespace {

using Kind = XmlScanner::Kind;

constexpr QByteArrayView HandshakeText("iniciado");

ChatFrame dropped(const QString &why)
{
    return ChatFrame{ChatFrame::Kind::Dropped, Value(), why};
}

} // namespace

ChatStreamFramer::ChatStreamFramer(qsizetype pendingCap, qint64 inflateCap)
    : m_pendingCap(pendingCap)
    , m_inflateCap(inflateCap)
{ }

void ChatStreamFramer::reset()
{
    m_buffer.clear();
    m_scanner.reset();
    m_depth = 0;
    m_elementStart = 0;
    m_overflowed = false;
    m_inJunk = false;
    m_envelopes.clear();
}

qsizetype ChatStreamFramer::consumed() const
{
    return m_depth > 0 ? m_elementStart : m_scanner.position();
}

qsizetype ChatStreamFramer::pendingSize() const
{
    return m_buffer.size() - consumed();
}

void ChatStreamFramer::feed(QByteArrayView chunk)
{
    if (m_overflowed || chunk.isEmpty())
        return;
    // What is behind the scan is done with. Only bytes still wanted are moved, and those arrived with the last
    // chunk, so moving costs no more than reading did.
    if (const qsizetype done = consumed(); done > 0) {
        m_buffer.remove(0, done);
        m_scanner.dropFront(done);
        if (m_depth > 0)
            m_elementStart -= done;
    }
    m_buffer.append(chunk);
}

ChatFrame ChatStreamFramer::next()
{
    if (!m_envelopes.empty())
        return decodeNext();
    if (m_overflowed)
        return ChatFrame{};
    return scan();
}

ChatFrame ChatStreamFramer::decodeNext()
{
    const Value envelope = std::move(m_envelopes.front());
    m_envelopes.pop_front();
    auto object = ChatEnvelope::getObjeto(envelope, m_inflateCap);
    if (!object)
        return dropped(object.errorMessage());
    return ChatFrame{ChatFrame::Kind::Object, std::move(object).value(), QString()};
}

ChatFrame ChatStreamFramer::overflow()
{
    const qsizetype size = pendingSize();
    reset();
    m_overflowed = true;
    return ChatFrame{
        ChatFrame::Kind::Overflow, Value(),
        QStringLiteral("an unfinished envelope of more than %1 bytes (%2 so far)").arg(m_pendingCap).arg(size)};
}

ChatFrame ChatStreamFramer::dropElement(const QString &why)
{
    // The scan goes on after what was read of the broken element, at the top level.
    m_depth = 0;
    return dropped(why);
}

ChatFrame ChatStreamFramer::complete(qsizetype end)
{
    const QByteArrayView element = QByteArrayView(m_buffer).sliced(m_elementStart, end - m_elementStart);
    const auto decoded = ChatEnvelope::xmlToObject(element);
    if (!decoded)
        return dropped(decoded.errorMessage());
    for (Value &envelope : ChatEnvelope::envelopesOf(decoded.value()))
        m_envelopes.push_back(std::move(envelope));
    if (m_envelopes.empty())
        return ChatFrame{}; // "<root/>" and the like: nothing to hand over
    return decodeNext();
}

ChatFrame ChatStreamFramer::scan()
{
    const QByteArrayView data(m_buffer);
    const qsizetype size = data.size();
    for (;;) {
        if (m_depth == 0) {
            qsizetype pos = m_scanner.position();
            if (m_inJunk) {
                // Stray text goes on up to the next '<', however it was cut into chunks.
                const qsizetype lt = data.indexOf('<', pos);
                m_scanner.moveTo(lt < 0 ? size : lt);
                if (lt < 0)
                    return ChatFrame{};
                m_inJunk = false;
                pos = lt;
            }
            while (pos < size && XmlScanner::isBlank(data[pos]))
                ++pos;
            if (pos != m_scanner.position())
                m_scanner.moveTo(pos); // (only then: a tag half sought keeps its search)
            if (pos == size)
                return ChatFrame{};
            if (data[pos] != '<') {
                const QByteArrayView rest = data.sliced(pos);
                if (rest.startsWith(HandshakeText)) {
                    m_scanner.moveTo(pos + HandshakeText.size());
                    return ChatFrame{ChatFrame::Kind::Handshake, Value(), QString()};
                }
                if (HandshakeText.startsWith(rest))
                    return ChatFrame{}; // the handshake may still be arriving
                m_inJunk = true;
                return dropped(QStringLiteral("text outside any envelope"));
            }
            m_elementStart = pos;
        }

        const XmlScanner::Piece piece = m_scanner.next(data);
        // Past the cap whether or not the rest has come, and before the piece counts: the outcome must not depend
        // on how the text was cut into chunks.
        const qsizetype reach = piece.kind == Kind::NeedMore ? size : piece.end;
        if (reach - (m_depth > 0 ? m_elementStart : piece.begin) > m_pendingCap)
            return overflow();
        switch (piece.kind) {
        case Kind::NeedMore:
            return ChatFrame{};
        case Kind::Text:
        case Kind::Comment:
        case Kind::Instruction:
            break;
        case Kind::CData:
            if (m_depth == 0)
                return dropped(QStringLiteral("character data outside any envelope"));
            break;
        case Kind::StartTag:
            if (++m_depth > XmlObjectCodec::MaxDepth)
                return dropElement(QStringLiteral("nesting too deep"));
            break;
        case Kind::EmptyTag:
            if (m_depth == 0) {
                if (ChatFrame frame = complete(piece.end))
                    return frame;
            }
            break;
        case Kind::EndTag:
            if (m_depth == 0)
                return dropped(QStringLiteral("an end tag outside any envelope"));
            if (--m_depth == 0) {
                if (ChatFrame frame = complete(piece.end))
                    return frame;
            }
            break;
        case Kind::Declaration:
            return dropElement(QStringLiteral("a document type declaration"));
        case Kind::Broken:
            return dropElement(QStringLiteral("a tag cut by '<'"));
        }
    }
}

} // namespace platform
