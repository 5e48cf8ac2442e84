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
// Registers the module's screens.
void registerViews(platform::ViewRegistry &registry);

} // namespace korvana::forum
