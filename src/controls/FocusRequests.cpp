#include "controls/FocusRequests.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace controls {

void ignoreFocusRequests(QWidget *control)
{
    if (!control)
        return;
    control->setFocusPolicy(Qt::NoFocus);
    QObject::connect(qApp, &QApplication::focusChanged, control, [control](QWidget *old, QWidget *now) {
        if (now != control)
            return;
        if (old && old != control)
            old->setFocus(Qt::OtherFocusReason);
        else
            control->clearFocus();
    });
}

} // namespace controls
