#pragma once

namespace platform {
class ViewRegistry;
}

namespace korvana {
struct Modulo;
}

namespace korvana::conhecimento {

// The knowledge base: trees, branches and items.
const Modulo &modulo();
// Registers the module's screens.
void registerViews(platform::ViewRegistry &registry);

} // namespace korvana::conhecimento
