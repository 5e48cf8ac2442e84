#pragma once

#include "platform/wire/AmfReaderBase.h"
#include "platform/wire/Result.h"
#include "platform/wire/Value.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace platform {

// Reads AMF3 values into Values. One reader is one AMF3 context: its string, object and traits reference tables
// last across the values it reads.
//
// Mapping: undefined -> absent, null, booleans, integer -> Int, double -> a number (whole numbers as Int), string
// and both XML types -> Text, date -> Date (ms), ByteArray -> Bytes, object -> Record (a class name, if any, kept
// with setClassName; sealed members first, then dynamic ones, in wire order), array -> List when it has no named
// part, else a Record holding the dense items under "0", "1", ... followed by the named members.
// Externalizable objects, vectors and dictionaries are refused: reading them would need the peer's classes.
//
// Input from the network is never trusted: lengths past the end, references out of range, nesting past
// AmfMaxDepth and unknown types end in a failure, and no allocation exceeds what the remaining bytes justify.
class Amf3Reader : public AmfReaderBase
{
public:
    explicit Amf3Reader(QByteArrayView data, qsizetype position = 0);

    Result<Value> readValue();

private:
    friend class Amf0Reader;
    friend class AmfReaderBase;
    // For the AMF0 reader when it switches to AMF3: the nesting and expansion it has used count here too.
    Amf3Reader(QByteArrayView data, qsizetype position, int depth, quint64 budget);

    struct Traits
    {
        QString className;
        std::vector<QString> sealed;
        bool dynamic = false;
    };

    bool read(Value &out, int depth);
    bool readU29(quint32 &out);
    bool readString(QString &out);
    bool readLengthOrReference(bool &isReference, quint32 &value);
    bool readObjectReference(quint32 index, Value &out);
    // XML (as text) and byte arrays: a length and that many bytes.
    bool readBlob(Value &out, bool asText);
    bool readDate(Value &out);
    bool readArray(Value &out, int depth);
    bool readObject(Value &out, int depth);
    bool readTraits(quint32 header, size_t &index);
    int m_depth;
    std::vector<QString> m_strings;
    // m_objects holds objects, arrays, dates, byte arrays and XML, in the order they began.
    std::vector<Traits> m_traits;
};

// One AMF3 value that must fill the whole buffer.
Result<Value> decodeAmf3(QByteArrayView data);

} // namespace platform
