#pragma once

class QVBoxLayout;

namespace korvana {
class KorvanaMobile;
}
namespace platform {
class View;
}

namespace testutil {

// Pushes an empty view on the application's navigator, for the controls a test drives: they go into the view's
// column (layout()). Popping it retires the view, and with it the controls inside.
platform::View *pushTelaVazia(korvana::KorvanaMobile &app);
QVBoxLayout *coluna(platform::View *tela);

} // namespace testutil
