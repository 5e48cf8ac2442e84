#pragma once

namespace platform {
class ViewRegistry;
}

namespace korvana {
struct Modulo;
}

namespace korvana::formularios {

// The company-defined forms that the customer tiles open: customer companies and customer users.
const Modulo &modulo();
// Registers the module's screens: the form screen, a record's linked forms and its integration links.
void registerViews(platform::ViewRegistry &registry);

} // namespace korvana::formularios
