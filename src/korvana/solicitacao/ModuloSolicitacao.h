#pragma once

namespace platform {
class ViewRegistry;
}

namespace korvana {
struct Modulo;
}

namespace korvana::solicitacao {

// The internal requests between co-workers and departments.
const Modulo &modulo();
// Registers the module's screens under their class names.
void registerViews(platform::ViewRegistry &registry);

} // namespace korvana::solicitacao
