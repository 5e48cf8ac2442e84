#include "platform/wire/AmfReaderBase.h"

namespace platform {

bool AmfReaderBase::fail(const QString &what)
{
    if (m_error.isEmpty())
        m_error = QStringLiteral("invalid %1 at byte %2: %3")
                      .arg(QLatin1StringView(m_format))
                      .arg(m_in.position())
                      .arg(what);
    return false;
}

bool AmfReaderBase::spend(quint64 size)
{
    const QString why = m_objects.spend(size);
    return why.isEmpty() || fail(why);
}

} // namespace platform
