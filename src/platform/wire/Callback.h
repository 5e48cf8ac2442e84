#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

namespace platform {

// Whether a callback bound to this owner may still run: the owner exists and has not been retired.
bool ownerAlive(const QObject *owner);
// Marks an owner that still exists as gone for its callbacks: the navigator retires a view it has taken off the
// screen, which lives on only until the event loop reaps it.
void retire(QObject *owner);
bool isRetired(const QObject *owner);

// Wraps a callback so that it runs only while its owner is alive; afterwards every call is dropped. Use it for
// callbacks that outlive the call that made them (gateway replies, chat events) and capture a view or a control:
//   gateway.call(..., platform::bindTo(this, [this](const Value &reply) { ... }));
template<typename F>
auto bindTo(QObject *owner, F callback)
{
    return [guard = QPointer<QObject>(owner), callback = std::move(callback)](auto &&...args) mutable {
        if (ownerAlive(guard.data()))
            std::invoke(callback, std::forward<decltype(args)>(args)...);
    };
}

// Runs the callback once, at the next turn of the event loop, unless its owner is gone by then.
void callLater(QObject *owner, std::function<void()> callback);

} // namespace platform
