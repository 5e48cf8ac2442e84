#include "korvana/BlinkTimers.h"

#include <QTimer>

namespace korvana {

QTimer *BlinkTimers::cria(QObject *dono, int periodo, const char *nome)
{
    auto *timer = new QTimer(dono);
    timer->setObjectName(QString::fromLatin1(nome));
    timer->setInterval(periodo);
    timer->setSingleShot(false);
    return timer;
}

void BlinkTimers::alterna(quint32 &cor)
{
    cor = cor == Branco ? Alerta : Branco;
}

} // namespace korvana
