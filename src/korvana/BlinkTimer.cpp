#include "korvana/BlinkTimer.h"

namespace korvana {

BlinkTimer::BlinkTimer(const QString &nome, int periodo, QObject *parent)
    : QTimer(parent)
{
    setObjectName(nome);
    setInterval(periodo);
    setSingleShot(false);
    connect(this, &QTimer::timeout, this, &BlinkTimer::alterna);
}

void BlinkTimer::alterna()
{
    m_cor = m_cor == Branco ? Alerta : Branco;
}

void BlinkTimer::para()
{
    stop();
    m_cor = Branco;
}

} // namespace korvana
