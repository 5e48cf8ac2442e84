#pragma once

#include <QList>
#include <QString>

namespace platform {
class ViewRegistry;
}

namespace korvana {

struct Modulo;

// The modules of the app, in the order of their tiles on the main menu.
class Modulos
{
public:
    Modulos() = delete;

    static const QList<const Modulo *> &todos();
    // The module of that folder; null for none.
    static const Modulo *modulo(const QString &nome);
    // Registers the screens of every module.
    static void registerViews(platform::ViewRegistry &registry);
};

} // namespace korvana
