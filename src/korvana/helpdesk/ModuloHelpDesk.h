#pragma once

namespace platform {
class ViewRegistry;
}

namespace korvana {
struct Modulo;
}

namespace korvana::helpdesk {

// The help-desk tickets opened by customers.
const Modulo &modulo();
// Registers the module's screens; those still to be built stand in under their names until they come.
void registerViews(platform::ViewRegistry &registry);

} // namespace korvana::helpdesk
