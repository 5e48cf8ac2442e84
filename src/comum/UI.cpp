#include "comum/UI.h"

#include <QWidget>

namespace comum {

QWidget *UI::getChildByNameRecursivo(const QWidget *container, const QString &nome)
{
    if (!container)
        return nullptr;
    for (QObject *objeto : container->children()) {
        // Only displayed children: layouts, timers and other helpers hanging off a widget are not.
        auto *filho = qobject_cast<QWidget *>(objeto);
        if (!filho)
            continue;
        if (filho->objectName() == nome)
            return filho;
        if (QWidget *achado = getChildByNameRecursivo(filho, nome))
            return achado;
    }
    return nullptr;
}

} // namespace comum
