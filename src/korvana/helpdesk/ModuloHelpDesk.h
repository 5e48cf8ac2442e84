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
// Registers the module's screens under their class names.
void registerViews(platform::ViewRegistry &registry);

} // namespace korvana::helpdesk
