#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace platform {

// Properties of the device the app runs on.
class Device
{
public:
    enum class Platform { Ios, Android, Other };

    // The platform kind: set in code (tests), else the environment variable KORVANA_PLATFORM ("ios", "android" or
    // "other", any letter case), else Other, which is what a desktop run is.
    static Platform platform();
    static void setPlatform(std::optional<Platform> platform);
    static QString platformName(Platform platform);

    // The device clock, milliseconds since 1970-01-01 UTC. Tests put a clock of their own in its place (an empty
    // function puts the real one back).
    static qint64 clockMs();
    static void setClock(std::function<qint64()> clock);

    // A monotonic clock in milliseconds from an arbitrary start that keeps counting while the device sleeps: the
    // difference of two readings is the real time between them, whatever is done to the device clock meanwhile.
    // Tests put a clock of their own in its place (an empty function puts the real one back).
    static qint64 monotonicMs();
    static void setMonotonicClock(std::function<qint64()> clock);

private:
    static std::optional<Platform> s_platform;
    static std::function<qint64()> s_clock;
    static std::function<qint64()> s_monotonicClock;
};

} // namespace platform
