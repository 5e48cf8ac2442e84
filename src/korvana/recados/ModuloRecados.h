#pragma once

namespace platform {
class ViewRegistry;
}

namespace korvana {
struct Modulo;
}

namespace korvana::recados {

// The notes between co-workers.
const Modulo &modulo();
// Registers the module's screens: the notes list, the recipient picker and the compose view.
void registerViews(platform::ViewRegistry &registry);

} // namespace korvana::recados
