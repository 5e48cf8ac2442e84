#pragma once

#include "platform/wire/AmfReaderBase.h"
#include "platform/wire/Result.h"
#include "platform/wire/Value.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace platform {

// Reads AMF0 values into Values. One reader is one AMF0 context: its object reference table lasts across the
// values it reads.
//
// Mapping: number -> a number (whole numbers as Int), boolean, string and long string -> Text, XML document ->
// Text, object -> Record, typed object -> Record with its class name, null, undefined -> absent, date -> Date (ms;
// the time-zone field is ignored, as the format says), strict array -> List, ECMA array -> List when its keys are
// exactly "0", "1", ... in order (the form some encoders give a plain array), else Record. The AMF3 switch (0x11)
// reads the next value with a fresh AMF3 context, as every 0x11 value starts one. Movie clips, record sets and the
// "unsupported" marker are refused.
//
// Hostile input ends in a failure: see Amf3Reader.
class Amf0Reader : public AmfReaderBase
{
public:
    explicit Amf0Reader(QByteArrayView data, qsizetype position = 0);

    Result<Value> readValue();

private:
    friend class AmfReaderBase;
    bool read(Value &out, int depth);
    bool readUtf8(quint32 length, QString &out);
    // A u16- or u32-prefixed UTF-8 text.
    bool readText(bool longLength, QString &out);
    bool readMembers(std::vector<Member> &members, int depth);
    bool readAmf3(Value &out, int depth);
    // m_objects holds objects, typed objects and both kinds of array, in the order they began.
};

// One AMF0 value that must fill the whole buffer.
Result<Value> decodeAmf0(QByteArrayView data);

} // namespace platform
