#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace contactsheet {

// The light grey of a view, the ground the controls are pictured on.
inline const QColor kView(0xF4, 0xF6, 0xF7);

// A shown window takes the focus; the controls are pictured at rest unless a cell gives the focus itself.
void settle(QWidget &window);
// The widget shown on its own and grabbed, pictured at rest (the focus it took on showing given up).
QImage shot(QWidget &widget);

// A widget made by `make` on a window of its own of `room`, placed at `place`, so that what it lays over the screen
// (a drop-down, a date chooser) shows and the focus can be given; `after` acts on it once the window shows.
QImage staged(const QSize &room, const QRect &place, const std::function<QWidget *(QWidget *)> &make,
              const std::function<void(QWidget *)> &after = {});

} // namespace contactsheet
