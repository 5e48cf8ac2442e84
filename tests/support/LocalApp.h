#pragma once

#include "support/DeviceZone.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace korvana {
class KorvanaMobile;
}

namespace testutil {

// What the date and time controls read of the device and the session: an application object in a language, the
// device in a time zone and, when given, its clock stopped at an instant (milliseconds). Everything is put back when
// the object goes.
class LocalApp
{
public:
    LocalApp(const QString &idioma, const QByteArray &zone, std::optional<qint64> clockMs = std::nullopt);
    ~LocalApp();

    korvana::KorvanaMobile &app() { return *m_app; }

private:
    DeviceZone m_zone;
    std::unique_ptr<korvana::KorvanaMobile> m_app;
};

// Shows the window, waits until it is active and gives `focus` the focus; false when either fails.
bool showFocused(QWidget &window, QWidget *focus);

} // namespace testutil
