#include "platform/device/AppLifecycle.h"

#include <QGuiApplication>

namespace platform {

AppLifecycle::AppLifecycle(QObject *parent)
    : QObject(parent)
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                notifyActivated();
        });
    }
}

void AppLifecycle::notifyActivated()
{
    emit activated();
}

} // namespace platform
