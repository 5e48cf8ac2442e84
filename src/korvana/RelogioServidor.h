#pragma once

#include "platform/wire/Result.h"
#include "platform/wire/Value.h"

#include <QtGlobal>

#include <optional>

namespace korvana {

// The server clock of the installed profile, ticked every few seconds by the application object.
//
// Each tick writes the server time now, in whole seconds (device clock plus the profile's `sincronia`), into the
// profile's `dataservidor` and `dataservidoranterior`. It also looks for jumps of the device clock: how far the
// server time moved since the previous tick, less the real time that passed (platform::Device's monotonic clock,
// which runs on while the device sleeps), is what the device clock was moved by; a jump of more than 10 s is taken
// out of `sincronia`, so the server time runs on as if nothing happened. A suspended app therefore keeps its server
// time, and the normal time between ticks is never taken away.
//
// A tick measures only against a previous tick on the same profile whose clock fields nobody has touched since: a
// new profile, or a reply that resynchronised the clock, starts the measurement afresh.
class RelogioServidor
{
public:
    // Jumps up to this many milliseconds, either way, are left alone.
    static constexpr qint64 SaltoTolerado = 10000;

    // One tick on the profile installed now. A profile that cannot tell the time (none, or a `sincronia` that is
    // no number) fails the tick and is left as it is.
    platform::Status tick(platform::Value &perfil);

    // The latest tick failed.
    bool emFalha() const { return m_emFalha; }

private:
    struct Marca
    {
        platform::Value perfil; // the profile record itself, by identity
        qint64 servidorMs = 0;
        qint64 monotonicoMs = 0;
        platform::Value sincronia; // the clock fields as this tick left them
        platform::Value dataservidoranterior;
    };

    bool continuaDe(const Marca &anterior, const platform::Value &perfil) const;
    platform::Status falha(const QString &motivo);

    std::optional<Marca> m_anterior;
    bool m_emFalha = false;
};

} // namespace korvana
