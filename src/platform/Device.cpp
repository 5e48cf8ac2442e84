#include "platform/Device.h"

#include <QDateTime>

namespace platform {

std::optional<Device::Platform> Device::s_platform;
std::function<qint64()> Device::s_clock;

Device::Platform Device::platform()
{
    if (s_platform)
        return *s_platform;
    const QString word = qEnvironmentVariable("KORVANA_PLATFORM").trimmed().toLower();
    if (word == QLatin1String("ios"))
        return Platform::Ios;
    if (word == QLatin1String("android"))
        return Platform::Android;
    return Platform::Other;
}

void Device::setPlatform(std::optional<Platform> platform)
{
    s_platform = platform;
}

QString Device::platformName(Platform platform)
{
    switch (platform) {
    case Platform::Ios:
        return QStringLiteral("ios");
    case Platform::Android:
        return QStringLiteral("android");
    case Platform::Other:
        break;
    }
    return QStringLiteral("other");
}

qint64 Device::clockMs()
{
    return s_clock ? s_clock() : QDateTime::currentMSecsSinceEpoch();
}

void Device::setClock(std::function<qint64()> clock)
{
    s_clock = std::move(clock);
}

} // namespace platform
