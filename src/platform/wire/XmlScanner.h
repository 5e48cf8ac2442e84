#pragma once

#include <QByteArrayView>

namespace platform {

// Cuts UTF-8 XML text into its pieces (text, tags, comments, character data, instructions) without judging them:
// names, attributes and references are left to the caller. The scan is resumable: when the bytes so far end inside
// a piece, next() answers NeedMore and a later call, given the same bytes with more appended, goes on from where the
// search stopped. Text that arrives in many chunks is therefore looked at once, never again from its start.
//
// Every marker that matters is ASCII, so the bytes need not be decoded to be cut.
class XmlScanner
{
public:
    enum class Kind : quint8 {
        NeedMore, // the bytes end before the piece at position() does (or there are none left)
        Text, // character data up to the next '<' or to the end of the bytes so far
        StartTag, // <name ...>
        EmptyTag, // <name .../>
        EndTag, // </name>
        CData, // <![CDATA[ ... ]]>
        Comment, // <!-- ... -->
        Instruction, // <? ... ?>
        Declaration, // <!DOCTYPE ...> or any other <! ... >
        Broken, // a tag cut by a '<' before its '>': the piece is what came before that '<'
    };

    struct Piece
    {
        Kind kind = Kind::NeedMore;
        qsizetype begin = 0;
        qsizetype end = 0;
    };

    // The blanks that XML allows between markup.
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    // The piece of `data` that begins at position(); position() then moves past it (not on NeedMore).
    Piece next(QByteArrayView data);

    qsizetype position() const { return m_pos; }
    // Moves to `position` to scan from there, forgetting any piece half sought.
    void moveTo(qsizetype position);
    // The first `count` bytes were taken off the front of the buffer.
    void dropFront(qsizetype count);
    void reset() { moveTo(0); }

private:
    Piece finish(Kind kind, qsizetype end);
    Piece needMore(qsizetype searched);
    Piece scanTag(QByteArrayView data, Kind kind);
    Piece scanUntil(QByteArrayView data, Kind kind, qsizetype bodyStart, QByteArrayView terminator);

    qsizetype m_pos = 0;
    // Where the search for the end of the current piece goes on (0: not started).
    qsizetype m_searched = 0;
    // Inside an attribute value of the current tag: its quote character.
    char m_quote = 0;
};

} // namespace platform
