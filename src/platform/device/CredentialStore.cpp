#include "platform/device/CredentialStore.h"

#include "platform/device/KeychainCredentialStore.h"

namespace platform {

CredentialStore *CredentialStore::s_installed = nullptr;

CredentialStore &CredentialStore::instance()
{
    if (s_installed)
        return *s_installed;
    static KeychainCredentialStore keychain;
    return keychain;
}

void CredentialStore::setInstance(CredentialStore *store)
{
    s_installed = store;
}

} // namespace platform
