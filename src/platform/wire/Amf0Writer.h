#pragma once

#include "platform/wire/Result.h"
#include "platform/wire/Value.h"

#include <QByteArray>

#include <unordered_map>
#include <unordered_set>

namespace platform {

// Writes Values as AMF0. A record or list handle met again becomes a reference.
//
// Mapping: absent -> undefined, null, booleans, Int and Double -> number, Text -> string (long string past 65535
// bytes), Date -> date, Record -> object (typed object when it has a class name), List -> strict array, Bytes ->
// an AMF3 ByteArray behind the 0x11 switch, since AMF0 has no byte type of its own.
//
// A value that AMF0 cannot carry (a record that contains itself, nesting past AmfMaxDepth, a member name or class
// name over 65535 bytes) is written as null, or the member left out, and makes status() fail.
class Amf0Writer
{
public:
    void writeValue(const Value &value);

    const QByteArray &data() const { return m_out; }
    const Status &status() const { return m_status; }

private:
    void write(const Value &value, int depth);
    // True when the handle was handled (a reference or a refused cycle written); else enters it.
    bool writeReferenceOrEnter(const void *handle);
    void fail(const QString &what);

    QByteArray m_out;
    Status m_status;
    std::unordered_map<const void *, quint16> m_objects;
    std::unordered_set<const void *> m_open;
    quint32 m_objectCount = 0;
};

// The AMF0 bytes of one value, or the reason it cannot be written.
Result<QByteArray> encodeAmf0(const Value &value);

} // namespace platform
