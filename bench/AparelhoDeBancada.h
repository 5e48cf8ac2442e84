#pragma once

#include "platform/device/CredentialStore.h"
#include "platform/device/LocalStore.h"
#include "platform/device/MemoryCredentialStore.h"
#include "platform/device/Screen.h"

#include <QSize>
#include <QTemporaryDir>

// The device a benchmark runs the app on: a screen of the given size and density, the in-memory credential store
// (so that the keychain's own latency stays out of the figures) and a data directory that goes with the run.
struct AparelhoDeBancada
{
    explicit AparelhoDeBancada(QSize tela = QSize(720, 1280), double dpi = 320)
    {
        platform::Screen::setMetrics({tela, dpi});
        platform::CredentialStore::setInstance(&credenciais);
        platform::LocalStore::setDirectory(dados.path());
    }
    ~AparelhoDeBancada() { platform::CredentialStore::setInstance(nullptr); }
    AparelhoDeBancada(const AparelhoDeBancada &) = delete;
    AparelhoDeBancada &operator=(const AparelhoDeBancada &) = delete;

    platform::MemoryCredentialStore credenciais;
    QTemporaryDir dados;
};
