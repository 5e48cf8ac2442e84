#pragma once

#include "platform/device/LocalStore.h"
#include "platform/wire/Value.h"

#include <QString>

#include <memory>

namespace comum {

// A named local store of the device, as the app keeps its login data and the list orders chosen by the user.
// Wrappers opened on one name share one store: what one writes, the others read at once. Every write goes to the
// device at once; when the device defers or refuses it the user is warned, and the value stays readable in the
// open store.
class SharedObject
{
public:
    explicit SharedObject(const QString &nome);

    // The platform store under the wrapper.
    std::shared_ptr<platform::LocalStore> so;

    // The stored value; "" when the key is missing or holds null. A stored false or 0 comes back as such.
    platform::Value getValorCampo(const QString &campo) const;
    // Stores the value and writes the store to the device; false (after an attention box) when the device
    // defers the write for want of room or refuses it.
    bool setValorCampo(const QString &campo, const platform::Value &valor);
    // The first stored value that is a record whose field `campo` loosely equals `valor`; "" when none.
    platform::Value searchCampo(const QString &campo, const platform::Value &valor) const;
};

} // namespace comum
