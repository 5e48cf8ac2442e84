#pragma once

#include "platform/wire/Result.h"
#include "platform/wire/Value.h"

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace platform {

// The wire form of one socket chat object, both ways:
//
//     <root><objeto>BASE64</objeto><compress2>true</compress2></root>
//
// where BASE64 is the standard base64 (padded, no line breaks) of the raw DEFLATE stream of the object's AMF3
// bytes: records as anonymous dynamic objects, lists as dense arrays. Nothing separates one envelope from the next
// on the wire, and a peer may also send one "root" holding several "item" envelopes.
class ChatEnvelope
{
public:
    // Largest object, in AMF3 bytes once inflated, that is read; chat objects are a few KB, a roster a few hundred.
    static constexpr qint64 DefaultInflateCap = 16 * 1024 * 1024;

    // The envelope text of a record, as UTF-8; a failure when the record cannot travel as AMF3.
    static Result<QByteArray> objectToXml(const Value &object);

    // A received XML text decoded as plain XML (several top-level elements allowed): its "root" member when it has
    // one, else the whole tree. "objeto" stays text, so that a base64 text made only of digits is not read as a
    // number.
    static Result<Value> xmlToObject(QByteArrayView xml);

    // The envelopes of a decoded text, in order. A list (glued "root" elements) is taken item by item; a record with
    // an "item" member gives that member's record, or each record of its list; any other record is one envelope.
    // Empty texts and nulls (as "<root/>" gives) hold none; any other value is passed on for getObjeto to refuse.
    static std::vector<Value> envelopesOf(const Value &decoded);

    // The object that one envelope carries: "objeto" base64-decoded, inflated when "compress2" holds a true value,
    // then one AMF3 value read from its start, which must be a record. Every step checks its input, and inflating
    // stops at `inflateCap` bytes.
    static Result<Value> getObjeto(const Value &envelope, qint64 inflateCap = DefaultInflateCap);
};

} // namespace platform
