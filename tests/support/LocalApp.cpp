#include "support/LocalApp.h"

#include "comum/language.h"
#include "korvana/KorvanaMobile.h"
#include "platform/device/Device.h"

#include <QtTest/QtTest>

namespace testutil {

LocalApp::LocalApp(const QString &idioma, const QByteArray &zone, std::optional<qint64> clockMs)
    : m_zone(zone)
{
    if (clockMs)
        platform::Device::setClock([ms = *clockMs] { return ms; });
    m_app = std::make_unique<korvana::KorvanaMobile>();
    m_app->idioma = idioma;
}

LocalApp::~LocalApp()
{
    m_app.reset();
    platform::Device::setClock({});
    comum::language::idioma = QString();
}

bool showFocused(QWidget &window, QWidget *focus)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    focus->setFocus();
    return focus->hasFocus();
}

} // namespace testutil
