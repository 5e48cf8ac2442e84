#include "comum/Dono.h"

#include "platform/wire/Callback.h"

#include <QObject>

namespace comum {

bool donoVivo(const QObject *dono)
{
    if (!dono)
        return false;
    for (const QObject *o = dono; o; o = o->parent())
        if (platform::isRetired(o))
            return false;
    return true;
}

} // namespace comum
