#include "platform/device/ExternalBrowser.h"

#include <QDesktopServices>

namespace platform {

namespace {

class DesktopBrowser final : public ExternalBrowser
{
public:
    void open(const QUrl &address, const Value &variables) override
    {
        Q_UNUSED(variables)
        QDesktopServices::openUrl(address);
    }
};

} // namespace

ExternalBrowser *ExternalBrowser::s_installed = nullptr;

ExternalBrowser &ExternalBrowser::instance()
{
    if (s_installed)
        return *s_installed;
    static DesktopBrowser desktop;
    return desktop;
}

void ExternalBrowser::setInstance(ExternalBrowser *browser)
{
    s_installed = browser;
}

} // namespace platform
