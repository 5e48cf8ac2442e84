#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// The one sanitiser for rich text that comes from the server (notes, interactions, forum and knowledge texts).
//
// It reads any text as tolerant HTML and keeps the text-field subset only: b, i, u, font (colour, size, face), a
// (http, https and mailto addresses), br, p (with its alignment), li, and text with its character references. What
// is left out goes, its content staying as text, except the content of script, style and the other elements whose
// content is not text to show (title, textarea, iframe ...), which goes whole, as do comments. A line end in the
// text (CR, LF or both) is a line break, as a text field shows it.
//
// The result is well-formed: every element closed in order, no element outside its place (a li always inside a ul
// that the sanitiser writes around each run of items, since a bare item shows no bullet), at most MaxDepth
// elements deep, attribute values between apostrophes unless they hold one, and every "<", ">" and "&" of the text
// escaped. Sanitising the result again gives the same result. Time and memory are linear in the input.
class RichText
{
public:
    RichText() = delete;

    enum class Element { Bold, Italic, Underline, Font, Link, Paragraph, List, ListItem };
    enum class Align { None, Left, Right, Center, Justify };

    // The checked attributes of an element; each is empty (None, 0) when absent or refused.
    struct Attributes
    {
        QString color; // Font: "#" and six hexadecimal digits as written, or a lower-case colour name
        int size = 0; // Font: pixels, or the change in pixels when sizeIsRelative ("+2", "-1")
        bool sizeIsRelative = false;
        QString face; // Font: a list of font families, separated by commas
        QString href; // Link: an address that linkAddress() accepts, cleaned
        bool blankTarget = false; // Link: target "_blank"
        Align align = Align::None; // Paragraph
    };

    // What a sanitised text is made of, in order and properly nested: every start has its end. A link whose address
    // was refused, or a font none of whose attributes passed, gives no start or end: only its content is told.
    class Sink
    {
    public:
        virtual ~Sink() = default;
        virtual void start(Element element, const Attributes &attributes) = 0;
        virtual void end(Element element) = 0;
        // A run of text, references decoded, without line ends.
        virtual void text(QStringView text) = 0;
        virtual void lineBreak() = 0;
    };

    static constexpr int MaxDepth = 32;

    // The text as well-formed mark-up of the subset.
    static QString sanitise(QStringView html);
    // The text's content and structure told to a sink, as sanitise() would write them.
    static void sanitise(QStringView html, Sink &sink);

    // An address a link may open: with character references decoded, tabs and line ends taken out and blanks and
    // control characters trimmed, it must be an http, https or mailto address, its scheme in any case. Gives the
    // cleaned address, or an empty text when refused ("javascript:", "JaVa&#115;cript:", "file:", relative ...).
    static QString linkAddress(QStringView href);
    // Whether an address as a sanitised link holds it (Attributes::href, its references already read) may be
    // opened as it stands. Nothing in it is decoded again, so what opens is what the link shows.
    static bool isLinkAddress(QStringView address);
};

} // namespace platform
