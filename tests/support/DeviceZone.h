#pragma once

#include <QByteArray>

namespace testutil {

// Puts the process in another device time zone (a TZ value such as "Europe/Lisbon") for the life of the object.
class DeviceZone
{
public:
    explicit DeviceZone(const QByteArray &zone);
    ~DeviceZone();
    DeviceZone(const DeviceZone &) = delete;
    DeviceZone &operator=(const DeviceZone &) = delete;

private:
    QByteArray m_before;
    bool m_had;
};

} // namespace testutil
