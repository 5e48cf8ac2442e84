#include "comum/Waiting.h"

#include "platform/shell/BusyOverlay.h"
#include "platform/shell/NavigatorApplication.h"

namespace comum {

void Waiting::show(QObject *container, bool showCursorBusy)
{
    Q_UNUSED(container)
    Q_UNUSED(showCursorBusy)
    platform::NavigatorApplication *app = platform::NavigatorApplication::current();
    if (!app)
        return;
    platform::BusyOverlay *wait = app->componenteWait();
    wait->show();
    wait->raise(); // over any message box laid on the view since
}

void Waiting::hide(QObject *container)
{
    Q_UNUSED(container)
    platform::NavigatorApplication *app = platform::NavigatorApplication::current();
    if (app)
        app->componenteWait()->hide();
}

} // namespace comum
