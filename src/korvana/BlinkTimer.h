#pragma once

#include <QString>
#include <QTimer>

namespace korvana {

// A module's blink timer: while it runs, its colour alternates between white and the alert red on every tick, and
// the main menu gives the module's tile its alert look while the colour is white. Stopped until something starts it.
class BlinkTimer : public QTimer
{
    Q_OBJECT

public:
    static constexpr quint32 Branco = 0xFFFFFF;
    static constexpr quint32 Alerta = 0xFF6666;

    // A stopped, repeating timer of that period, named as the application object's field was ("recadoTimer").
    BlinkTimer(const QString &nome, int periodo, QObject *parent);

    // The colour its ticks switch: white at start.
    quint32 cor() const { return m_cor; }
    void setCor(quint32 cor) { m_cor = cor; }
    // One tick: white turns to the alert red, anything else back to white.
    void alterna();
    // Stops, its colour white again.
    void para();
    // The tile's alert look is due now: the timer runs and its colour is white.
    bool alertaDevido() const { return isActive() && m_cor == Branco; }

private:
    quint32 m_cor = Branco;
};

} // namespace korvana
