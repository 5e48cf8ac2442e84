#pragma once

#include "platform/device/Device.h"

#include <QString>

#include <optional>

namespace platform {

// The device-properties extension: the platform, the device's name and its IMEI. A desktop run answers from the
// host: its name is the machine's host name and it has no IMEI. Tests set each answer in code (nullopt puts the
// host's answer back).
class DeviceProperties
{
public:
    static Device::Platform platform() { return Device::platform(); }

    // Whether the extension answers on this device; without it the device has no name to give.
    static bool isSupported();
    // The system property "name".
    static QString deviceName();
    // "" where the device has none, as on a desktop.
    static QString imei();

    static void setSupported(std::optional<bool> supported);
    static void setDeviceName(std::optional<QString> name);
    static void setImei(std::optional<QString> imei);

private:
    static std::optional<bool> s_supported;
    static std::optional<QString> s_deviceName;
    static std::optional<QString> s_imei;
};

} // namespace platform
