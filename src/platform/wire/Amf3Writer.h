#pragma once

#include "platform/wire/Result.h"
#include "platform/wire/Value.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <unordered_map>
#include <unordered_set>

namespace platform {

// Writes Values as AMF3. One writer is one AMF3 context: repeated strings become string references, a record or
// list handle met again becomes an object reference, and repeated traits become traits references.
//
// Mapping: absent -> undefined, null, booleans, Int -> integer when it fits the 29-bit range else double,
// Double -> double, Text -> string, Bytes -> ByteArray, Date -> date, List -> dense array, Record -> anonymous
// dynamic object, or, when it has a class name, a typed object whose members are all sealed.
//
// A value that AMF3 cannot carry (a record that contains itself, nesting past AmfMaxDepth, a text or byte array
// of 256 MiB or more) is written as null and makes status() fail: the bytes are then not to be sent.
class Amf3Writer
{
public:
    void writeValue(const Value &value);

    const QByteArray &data() const { return m_out; }
    const Status &status() const { return m_status; }

private:
    void write(const Value &value, int depth);
    void writeU29(quint32 value);
    void writeInlineLength(qsizetype length);
    void writeString(const QString &text);
    void writeRecord(const Value &record, int depth);
    void writeList(const Value &list, int depth);
    // True (and null written) when the handle is still being written: a cycle.
    bool refuseCycle(const void *handle);
    // True when the handle was written before and a reference is now written; else enters it in the table.
    bool writeReferenceOrEnter(const void *handle);
    void fail(const QString &what);

    QByteArray m_out;
    Status m_status;
    QHash<QString, quint32> m_strings;
    std::unordered_map<const void *, quint32> m_objects;
    std::unordered_set<const void *> m_open;
    quint32 m_objectCount = 0;
    // Keyed by dynamic flag, class name and sealed member names.
    QHash<QStringList, quint32> m_traits;
};

// The AMF3 bytes of one value, or the reason it cannot be written.
Result<QByteArray> encodeAmf3(const Value &value);

} // namespace platform
