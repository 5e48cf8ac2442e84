#include "platform/wire/Callback.h"

#include <QMetaObject>
#include <QVariant>

namespace platform {

namespace {
// A dynamic property, so that any object can be retired without knowing the navigator.
constexpr const char *Retired = "platformRetired";
} // namespace

bool ownerAlive(const QObject *owner)
{
    return owner && !isRetired(owner);
}

void retire(QObject *owner)
{
    if (owner)
        owner->setProperty(Retired, true);
}

bool isRetired(const QObject *owner)
{
    return owner && owner->property(Retired).toBool();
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
