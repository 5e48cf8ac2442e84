#include "platform/shell/Opacity.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

namespace platform {

void setOpacity(QWidget *widget, qreal opacity)
{
    if (!widget)
        return;
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    if (opacity >= 1.0) {
        if (effect)
            widget->setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(qMax<qreal>(0, opacity));
}

qreal opacity(const QWidget *widget)
{
    const auto *effect = widget ? qobject_cast<const QGraphicsOpacityEffect *>(widget->graphicsEffect()) : nullptr;
    return effect ? effect->opacity() : 1.0;
}

} // namespace platform
