#include "korvana/comunicador/ChatFms.h"

#include "comum/Utils.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/comunicador/Chat.h"

#include <QTimer>

namespace korvana::comunicador {

ChatFms::ChatFms(QObject *parent)
    : QObject(parent)
    , operador(Chat::operadorDaSessao())
    , empresa(Chat::empresaDaSessao())
    , m_timerSinalizarConectado(new QTimer(this))
{
    setObjectName(QStringLiteral("ChatFms"));
    operador.set(QStringLiteral("mostrarAtendimentosNaoFinalizados"), true);
    m_timerSinalizarConectado->setObjectName(QStringLiteral("timerSinalizarConectado"));
    m_timerSinalizarConectado->setInterval(IntervaloSinalizarConectado);
}

ChatFms::~ChatFms() = default;

QString ChatFms::endereco() const
{
    const KorvanaMobile *app = KorvanaMobile::instance();
    const QString porta = app ? app->chatPorta : QString();
    const QString host = !strCaminhoFDS.isEmpty() ? strCaminhoFDS : app ? app->strCaminhoFDS : QString();
    const QString destino = !strChatDestination.isEmpty() ? strChatDestination
        : app                                             ? app->strChatDestination
                                                          : QString();
    const bool tunel = porta == u"80";
    return (tunel ? QStringLiteral("rtmpt://") : QStringLiteral("rtmp://")) + host + u':'
        + (tunel ? QStringLiteral("80") : QStringLiteral("2038")) + u'/' + destino;
}

void ChatFms::pblDesconectar()
{
    m_reconectarOnError = false;
    // While the connection is not up nothing is sent and nothing fails.
}

void ChatFms::soltar()
{
    // No disconnection is under way without a connection.
    deleteLater();
}

} // namespace korvana::comunicador
