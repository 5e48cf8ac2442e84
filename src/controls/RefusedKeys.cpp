#include "controls/RefusedKeys.h"

#include "controls/Restricao.h"
#include "controls/TextInput.h"

#include <QKeyEvent>

namespace controls {

bool typesOnlyRefused(const QKeyEvent *event, const TextInput *field)
{
    if (!field || event->text().isEmpty()
        || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const Restricao restricao(field->restrict());
    for (QChar c : event->text()) {
        if (!c.isPrint() || restricao.permite(c))
            return false;
    }
    return true;
}

} // namespace controls
