#pragma once

namespace platform {
class ViewRegistry;
}

namespace korvana {
struct Modulo;
}

namespace korvana::comunicador {

// The communicator: live chat among co-workers.
const Modulo &modulo();
// Registers the module's screens: the co-worker list and the conversation window.
void registerViews(platform::ViewRegistry &registry);

} // namespace korvana::comunicador
