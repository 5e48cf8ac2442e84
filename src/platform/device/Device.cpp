#include "platform/device/Device.h"

#include <QDateTime>
#include <QElapsedTimer>

#if defined(Q_OS_LINUX) || defined(Q_OS_ANDROID) || defined(Q_OS_DARWIN)
#include <time.h>
#endif

namespace platform {

std::optional<Device::Platform> Device::s_platform;
std::function<qint64()> Device::s_clock;
std::function<qint64()> Device::s_monotonicClock;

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

qint64 Device::monotonicMs()
{
    if (s_monotonicClock)
        return s_monotonicClock();
#if defined(Q_OS_LINUX) || defined(Q_OS_ANDROID) || defined(Q_OS_DARWIN)
        // CLOCK_MONOTONIC stops while a Linux device is suspended, CLOCK_BOOTTIME does not; on Apple systems
        // CLOCK_MONOTONIC already counts the time asleep.
#if defined(Q_OS_DARWIN)
    constexpr clockid_t clockId = CLOCK_MONOTONIC;
#else
    constexpr clockid_t clockId = CLOCK_BOOTTIME;
#endif
    timespec now{};
    if (clock_gettime(clockId, &now) == 0)
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
#endif
    static QElapsedTimer sinceStart = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return sinceStart.elapsed();
}

void Device::setMonotonicClock(std::function<qint64()> clock)
{
    s_monotonicClock = std::move(clock);
}

} // namespace platform
