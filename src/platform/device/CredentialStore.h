#pragma once

#include "platform/wire/Result.h"

#include <QObject>
#include <QString>

#include <functional>

namespace platform {

// The device's encrypted credential store: a few secrets by key (the saved sign-in password). Every operation is
// asynchronous and answers at a later turn of the event loop, never inside the call. The answer goes to a callback
// bound to its owner: when the owner is gone (or is a view taken off the screen) by then, the callback never runs,
// although the operation itself still completes. A null owner or an empty callback asks for no answer.
//
// A key with no entry reads as the empty text, successfully: "nothing saved" is not a failure. A failure is a
// store that cannot be reached or that refuses.
//
// Secrets pass through here and go nowhere else: no implementation logs a value or writes it outside the store.
class CredentialStore
{
public:
    using ReadCallback = std::function<void(const Result<QString> &)>;
    using StatusCallback = std::function<void(const Status &)>;

    virtual ~CredentialStore() = default;

    virtual void read(const QString &key, QObject *owner, ReadCallback callback) = 0;
    // Replaces what the key holds.
    virtual void write(const QString &key, const QString &value, QObject *owner, StatusCallback callback) = 0;
    // Removing a key that holds nothing succeeds.
    virtual void remove(const QString &key, QObject *owner, StatusCallback callback) = 0;

    // The app's store: the one installed, else the device's keychain. Tests install a MemoryCredentialStore; the
    // installed store is not owned here, and installing nullptr puts the keychain back.
    static CredentialStore &instance();
    static void setInstance(CredentialStore *store);
    // The store installed with setInstance, or null while the keychain serves.
    static CredentialStore *installed() { return s_installed; }

private:
    static CredentialStore *s_installed;
};

} // namespace platform
