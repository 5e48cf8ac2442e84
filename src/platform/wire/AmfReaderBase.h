#pragma once

#include "platform/wire/AmfBytes.h"
#include "platform/wire/AmfReferences.h"
#include "platform/wire/Result.h"
#include "platform/wire/Value.h"

#include <QByteArrayView>
#include <QString>

namespace platform {

// What the AMF0 and AMF3 readers share: the bounded input, the object reference table with its expansion budget,
// and the first failure's reason, which names the format and the byte where reading stopped.
class AmfReaderBase
{
public:
    qsizetype position() const { return m_in.position(); }
    bool atEnd() const { return m_in.atEnd(); }

protected:
    AmfReaderBase(QByteArrayView data, qsizetype position, quint64 budget, const char *format)
        : m_in(data, position)
        , m_objects(budget)
        , m_format(format)
    { }
    ~AmfReaderBase() = default;

    // Reads one value starting at `depth` of nesting through the format's own reader.
    template<typename Reader>
    Result<Value> readTop(Reader &reader, int depth)
    {
        m_error.clear();
        Value v;
        if (!reader.read(v, depth))
            return Result<Value>::failure(m_error);
        return v;
    }

    // Records the first failure and answers false, so that a reader can `return fail(...)`.
    bool fail(const QString &what);
    // Counts `size` more units of expanded output against the budget.
    bool spend(quint64 size);

    AmfInput m_in;
    QString m_error;
    AmfReferences m_objects;

private:
    const char *m_format;
};

} // namespace platform
