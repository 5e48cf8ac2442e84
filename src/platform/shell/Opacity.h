#pragma once

#include <QtGlobal>

class QWidget;

namespace platform {

// A widget's opacity, as the message box dims the view under it. 1 shows the widget plainly again.
void setOpacity(QWidget *widget, qreal opacity);
qreal opacity(const QWidget *widget);

} // namespace platform
