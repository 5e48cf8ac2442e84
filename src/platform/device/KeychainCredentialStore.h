#pragma once

#include "platform/device/CredentialStore.h"

namespace platform {

// The credential store on the system keychain through qtkeychain: the Keychain on iOS, the Keystore on Android,
// the Secret Service on Linux. There is no plain-file fallback: where no keychain answers, operations fail.
class KeychainCredentialStore : public CredentialStore
{
public:
    // The app's entries live under this service name; tests use one of their own so as never to touch the app's.
    static constexpr const char *ServiceName = "Korvana";

    explicit KeychainCredentialStore(QString service = QString::fromLatin1(ServiceName));

    QString service() const { return m_service; }

    void read(const QString &key, QObject *owner, ReadCallback callback) override;
    void write(const QString &key, const QString &value, QObject *owner, StatusCallback callback) override;
    void remove(const QString &key, QObject *owner, StatusCallback callback) override;

private:
    QString m_service;
};

} // namespace platform
