#include "platform/device/MemoryCredentialStore.h"

#include "platform/wire/Callback.h"

#include <QTimer>

#include <utility>

namespace platform {

namespace {

template<typename Callback, typename Answer>
void answer(const QPointer<QObject> &owner, const Callback &callback, const Answer &value)
{
    if (callback && ownerAlive(owner.data()))
        callback(value);
}

} // namespace

void MemoryCredentialStore::read(const QString &key, QObject *owner, ReadCallback callback)
{
    submit([this, key, guard = QPointer<QObject>(owner),
            callback = std::move(callback)](const std::optional<Error> &failure) {
        if (failure)
            answer(guard, callback, Result<QString>(*failure));
        else
            answer(guard, callback, Result<QString>(m_entries.value(key)));
    });
}

void MemoryCredentialStore::write(const QString &key, const QString &value, QObject *owner, StatusCallback callback)
{
    submit([this, key, value, guard = QPointer<QObject>(owner),
            callback = std::move(callback)](const std::optional<Error> &failure) {
        if (!failure)
            m_entries.insert(key, value);
        answer(guard, callback, failure ? Status(*failure) : Status());
    });
}

void MemoryCredentialStore::remove(const QString &key, QObject *owner, StatusCallback callback)
{
    submit([this, key, guard = QPointer<QObject>(owner),
            callback = std::move(callback)](const std::optional<Error> &failure) {
        if (!failure)
            m_entries.remove(key);
        answer(guard, callback, failure ? Status(*failure) : Status());
    });
}

void MemoryCredentialStore::failNext(const QString &reason)
{
    m_failNext = Error{reason};
}

void MemoryCredentialStore::holdNext()
{
    m_holdNext = true;
}

void MemoryCredentialStore::releaseHeld()
{
    auto held = std::exchange(m_held, {});
    for (auto &operation : held)
        operation();
}

void MemoryCredentialStore::submit(Operation operation)
{
    auto run = [operation = std::move(operation), failure = std::exchange(m_failNext, std::nullopt)] {
        operation(failure);
    };
    if (std::exchange(m_holdNext, false))
        m_held.push_back(std::move(run));
    else
        QTimer::singleShot(0, &m_context, std::move(run));
}

} // namespace platform
