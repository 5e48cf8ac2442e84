#include "korvana/comunicador/ChatFms.h"

#include <QTimer>

namespace korvana::comunicador {

using platform::Value;

ChatFms::ChatFms(const SessaoChat &sessao, QObject *parent)
    : ChatTransporte(sessao, parent)
    , m_sessao(sessao)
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
    const QString host = !strCaminhoFDS.isEmpty() ? strCaminhoFDS : m_sessao.host;
    const QString destino = !strChatDestination.isEmpty() ? strChatDestination : m_sessao.destino;
    const bool tunel = m_sessao.porta == u"80";
    return (tunel ? QStringLiteral("rtmpt://") : QStringLiteral("rtmp://")) + host + u':'
        + (tunel ? QStringLiteral("80") : QStringLiteral("2038")) + u'/' + destino;
}

void ChatFms::pblConectar()
{
    setReconectarOnError(true);
}

void ChatFms::pblDesconectar()
{
    setReconectarOnError(false);
    // While the connection is not up nothing is sent and nothing fails.
}

void ChatFms::enviarToOperador(const Value &)
{
    // Not connected: dropped.
}

void ChatFms::enviarCRecToOperador(const Value &)
{
    // Not connected: dropped.
}

void ChatFms::soltar()
{
    marcaSolto();
    // No disconnection is under way without a connection.
    deleteLater();
}

} // namespace korvana::comunicador
