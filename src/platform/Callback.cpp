#include "platform/Callback.h"

#include "platform/View.h"

#include <QMetaObject>

namespace platform {

bool ownerAlive(const QObject *owner)
{
    if (!owner)
        return false;
    const auto *view = qobject_cast<const View *>(owner);
    return !view || !view->isRetired();
}

void callLater(QObject *owner, std::function<void()> callback)
{
    if (!owner)
        return;
    auto bound = bindTo(owner, std::move(callback));
    QMetaObject::invokeMethod(
        owner, [bound = std::move(bound)]() mutable { bound(); }, Qt::QueuedConnection);
}

} // namespace platform
