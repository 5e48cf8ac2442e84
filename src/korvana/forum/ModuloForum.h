#pragma once

namespace platform {
class ViewRegistry;
}

namespace korvana {
struct Modulo;
}

namespace korvana::forum {

// The forum: topics, interactions and replies.
const Modulo &modulo();
// Registers the module's screens; those still to be built stand in under their names until they come.
void registerViews(platform::ViewRegistry &registry);

} // namespace korvana::forum
