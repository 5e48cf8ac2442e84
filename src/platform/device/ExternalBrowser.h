#pragma once

#include "platform/wire/Value.h"

#include <QUrl>

namespace platform {

// Opens an address in the device's external browser, in a window of its own. The app's seam to the platform:
// tests install a double of their own with setInstance().
class ExternalBrowser
{
public:
    virtual ~ExternalBrowser() = default;

    // Hands the address to the browser as a POST whose body is the variables (a record of names and values; absent
    // or empty for none). The desktop's browser is started through the system's URL handler, which can only ask
    // for the address: there the variables are not sent.
    virtual void open(const QUrl &address, const Value &variables) = 0;

    // The app's browser: the one installed, else the desktop's. The installed one is not owned here; installing
    // nullptr puts the desktop's back.
    static ExternalBrowser &instance();
    static void setInstance(ExternalBrowser *browser);

private:
    static ExternalBrowser *s_installed;
};

} // namespace platform
