#pragma once

#include "platform/wire/Result.h"
#include "platform/wire/Value.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform {

// A plain mapping between records and XML elements, without attributes or schemas.
//
// Writing: a record becomes an element with one child per member, in member order; a list member becomes one
// child of the member's name per item; a text, number or flag becomes the element's text ("true", "false", numbers
// as the server writes them); null, the empty text and the empty record become an empty element. A list at the top
// gives one element of the root name per item, glued together. Byte arrays, dates, lists inside lists, member names
// that are not XML names, characters that XML cannot carry (lone surrogates among them) and elements nested deeper
// than MaxDepth make writing fail.
//
// Reading: a text may hold several top-level elements; the result is a record with one member per top-level element
// name. An element with child elements becomes a record with one member per child name, several children of one
// name becoming a list in document order; any other element becomes a simple value: "true" and "false" flags, a
// decimal number a number, anything else its text (the empty text for an empty element). Elements named in
// `textElements` always stay text. Attributes, comments and processing instructions are read past; document type
// declarations are refused (nothing is ever expanded). Markup that is not finished, mismatched tags, bad
// references and nesting deeper than MaxDepth end in a failure, whose text names the byte but quotes nothing of
// the input.
class XmlObjectCodec
{
public:
    static constexpr int MaxDepth = 64;

    static Result<QByteArray> encode(const Value &value, QStringView rootName);
    static Result<Value> decode(QByteArrayView xml, const QStringList &textElements = {});

    // Whether `name` may stand as an element name. Names are kept to letters, digits and "_-.:" (any non-ASCII
    // character counts as a letter), not starting with a digit, "-" or ".".
    static bool isName(QStringView name);
};

} // namespace platform
