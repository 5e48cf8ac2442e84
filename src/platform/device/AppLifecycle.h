#pragma once

#include <QObject>

namespace platform {

// Tells when the app becomes active (brought to the front, or back from the background). The application object
// owns one; tests call notifyActivated() to act as the system.
class AppLifecycle : public QObject
{
    Q_OBJECT

public:
    explicit AppLifecycle(QObject *parent = nullptr);

    void notifyActivated();

signals:
    void activated();
};

} // namespace platform
