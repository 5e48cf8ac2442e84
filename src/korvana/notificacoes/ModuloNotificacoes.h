#pragma once

namespace platform {
class ViewRegistry;
}

namespace korvana {
struct Modulo;
}

namespace korvana::notificacoes {

// The notifications list, which a notification waiting or selected brings up; it has no tile on the menu.
const Modulo &modulo();
void registerViews(platform::ViewRegistry &registry);

} // namespace korvana::notificacoes
