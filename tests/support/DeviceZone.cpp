#include "DeviceZone.h"

#include <QtGlobal>

#include <ctime>

namespace testutil {

DeviceZone::DeviceZone(const QByteArray &zone)
    : m_before(qgetenv("TZ"))
    , m_had(qEnvironmentVariableIsSet("TZ"))
{
    qputenv("TZ", zone);
    tzset();
}

DeviceZone::~DeviceZone()
{
    if (m_had)
        qputenv("TZ", m_before);
    else
        qunsetenv("TZ");
    tzset();
}

} // namespace testutil
