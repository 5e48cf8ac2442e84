#include "platform/device/DeviceProperties.h"

#include <QSysInfo>

namespace platform {

std::optional<bool> DeviceProperties::s_supported;
std::optional<QString> DeviceProperties::s_deviceName;
std::optional<QString> DeviceProperties::s_imei;

bool DeviceProperties::isSupported()
{
    return s_supported.value_or(true);
}

QString DeviceProperties::deviceName()
{
    if (!isSupported())
        return QString();
    return s_deviceName ? *s_deviceName : QSysInfo::machineHostName();
}

QString DeviceProperties::imei()
{
    if (!isSupported())
        return QString();
    return s_imei.value_or(QString());
}

void DeviceProperties::setSupported(std::optional<bool> supported)
{
    s_supported = supported;
}

void DeviceProperties::setDeviceName(std::optional<QString> name)
{
    s_deviceName = std::move(name);
}

void DeviceProperties::setImei(std::optional<QString> imei)
{
    s_imei = std::move(imei);
}

} // namespace platform
