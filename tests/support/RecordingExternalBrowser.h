#pragma once

#include "platform/device/ExternalBrowser.h"

#include <QList>

namespace testutil {

// Records what the app asks the external browser to open, instead of opening it. Installs itself for its life.
class RecordingExternalBrowser : public platform::ExternalBrowser
{
public:
    struct Aberto
    {
        QUrl address;
        platform::Value variables;
    };

    RecordingExternalBrowser() { platform::ExternalBrowser::setInstance(this); }
    ~RecordingExternalBrowser() override { platform::ExternalBrowser::setInstance(nullptr); }

    void open(const QUrl &address, const platform::Value &variables) override { opened.append({address, variables}); }

    QList<Aberto> opened;
};

} // namespace testutil
