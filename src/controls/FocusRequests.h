#pragma once

class QWidget;

namespace controls {

// Makes a control leave the focus where it is when it is asked to take it (a validator, a message box or an owner
// calling setFocus() on it): the widget that held the focus gets it back at once. The composite date controls are
// such controls; their fields still take the focus from the user.
void ignoreFocusRequests(QWidget *control);

} // namespace controls
