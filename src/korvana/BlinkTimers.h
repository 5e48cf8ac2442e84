#pragma once

#include <QtGlobal>

class QObject;
class QTimer;

namespace korvana {

// The blink timers of the application object: each, while it runs, makes its module's colour alternate between
// white and the alert red, which the main menu reads to give the module's tile its alert look.
class BlinkTimers
{
public:
    BlinkTimers() = delete;

    static constexpr quint32 Branco = 0xFFFFFF;
    static constexpr quint32 Alerta = 0xFF6666;

    // A stopped, repeating timer of that period, owned by `dono`.
    static QTimer *cria(QObject *dono, int periodo, const char *nome);
    // One tick: white turns to the alert red, anything else back to white.
    static void alterna(quint32 &cor);
};

} // namespace korvana
