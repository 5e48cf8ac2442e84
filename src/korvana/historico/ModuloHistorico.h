#pragma once

namespace platform {
class ViewRegistry;
}

namespace korvana {
struct Modulo;
}

namespace korvana::historico {

// The customer history: its hub, the company's users and the call and event lists (no tile of its own; the
// customer records' shortcuts open it).
const Modulo &modulo();
// Registers the module's screens under their class names.
void registerViews(platform::ViewRegistry &registry);

} // namespace korvana::historico
