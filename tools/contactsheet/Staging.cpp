#include "Staging.h"

#include <QApplication>
#include <QWidget>

namespace contactsheet {

void settle(QWidget &window)
{
    QApplication::processEvents();
    if (QWidget *focus = QApplication::focusWidget(); focus && window.isAncestorOf(focus))
        focus->clearFocus();
    QApplication::processEvents();
}

QImage shot(QWidget &widget)
{
    widget.show();
    settle(widget);
    return widget.grab().toImage();
}

QImage staged(const QSize &room, const QRect &place, const std::function<QWidget *(QWidget *)> &make,
              const std::function<void(QWidget *)> &after)
{
    QWidget window;
    window.resize(room);
    QPalette ground = window.palette();
    ground.setColor(QPalette::Window, kView);
    window.setPalette(ground);
    window.setAutoFillBackground(true);
    QWidget *widget = make(&window);
    widget->setGeometry(place);
    window.show();
    window.activateWindow();
    settle(window);
    if (after)
        after(widget);
    // Lists lay their rows out on the next passes of the loop.
    QApplication::processEvents();
    QApplication::processEvents();
    return window.grab().toImage();
}

} // namespace contactsheet
