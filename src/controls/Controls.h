#pragma once

#include <QtGlobal>

class QWidget;

namespace controls {

// Lookups shared by the controls.
class Controls
{
public:
    Controls() = delete;

    // The layer on which a control lays something over the screen (a list of results, a pop-up). The app has no
    // top layer of its own, so this is the navigator's active view, or the control's window when no view is shown.
    static QWidget *getPai(const QWidget *control);
};

} // namespace controls
