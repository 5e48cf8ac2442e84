#pragma once

#include "platform/wire/Value.h"

namespace comum {

// Opens addresses in the device's external browser (the button of a URL field of a company form).
class Browser
{
public:
    Browser() = delete;

    // url: the address (a text), or absent/null for the gateway's own page, which then gets the request envelope
    // in its variables. The gateway script "handlernew.php" gives way to "engine.php", the one that serves the
    // browser, when no address was given, when the variables carry a set `mostrarcarregando`, or with post.
    // Only http and https addresses are opened: a record's value must not start a program through a file: or
    // custom scheme. Nothing is told back, whether or not the browser opens.
    static void navigateToURL(const platform::Value &url = platform::Value(),
                              platform::Value variables = platform::Value(), bool post = false);

    // They focus or reload a hosting web page or desktop shell; this app has neither, so they do nothing.
    static void setFocus() { }
    static void recarregar() { }
};

} // namespace comum
