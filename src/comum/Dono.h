#pragma once

class QObject;

namespace comum {

// Whether a reply bound to a control may still reach it: the control exists and neither it nor any of its parents
// has been retired (a view that the navigator took off the screen is retired before it is destroyed, and the
// controls inside it with it).
bool donoVivo(const QObject *dono);

} // namespace comum
