#include "controls/Controls.h"

#include "platform/NavigatorApplication.h"
#include "platform/View.h"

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
