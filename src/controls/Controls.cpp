#include "controls/Controls.h"

#include "platform/shell/NavigatorApplication.h"
#include "platform/shell/View.h"

namespace controls {

QWidget *Controls::getPai(const QWidget *control)
{
    if (platform::NavigatorApplication *app = platform::NavigatorApplication::current()) {
        if (platform::View *view = app->activeView())
            return view;
    }
    return control ? control->window() : nullptr;
}

} // namespace controls
