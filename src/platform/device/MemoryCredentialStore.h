#pragma once

#include "platform/device/CredentialStore.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace platform {

// A credential store in memory, for tests and desktop runs that must not touch a keychain. It answers as the
// keychain does, at the next turn of the event loop, and lets a test make the next operation fail or wait.
class MemoryCredentialStore : public CredentialStore
{
public:
    MemoryCredentialStore() = default;

    void read(const QString &key, QObject *owner, ReadCallback callback) override;
    void write(const QString &key, const QString &value, QObject *owner, StatusCallback callback) override;
    void remove(const QString &key, QObject *owner, StatusCallback callback) override;

    // The next operation fails with this reason and changes nothing.
    void failNext(const QString &reason = QStringLiteral("The credential store refused."));
    // The next operation waits, unanswered and not applied, until releaseHeld().
    void holdNext();
    int heldCount() const { return int(m_held.size()); }
    // Completes the waiting operations in the order they were made, before returning.
    void releaseHeld();

    // What the store holds, read and set at once, with no answer to anyone.
    bool contains(const QString &key) const { return m_entries.contains(key); }
    QString value(const QString &key) const { return m_entries.value(key); }
    void setValue(const QString &key, const QString &value) { m_entries.insert(key, value); }

private:
    // Runs an operation: given the failure it was told to meet, or none.
    using Operation = std::function<void(const std::optional<Error> &)>;
    void submit(Operation operation);

    QHash<QString, QString> m_entries;
    std::optional<Error> m_failNext;
    bool m_holdNext = false;
    std::vector<std::function<void()>> m_held;
    QObject m_context; // answers queued on it are dropped with the store
};

} // namespace platform
