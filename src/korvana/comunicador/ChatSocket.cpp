#include "korvana/comunicador/ChatSocket.h"

#include "comum/DataHora.h"
#include "comum/Utils.h"
#include "korvana/ChatState.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/comunicador/Chat.h"

#include <QTcpSocket>
#include <QTimer>

namespace korvana::comunicador {

using platform::Value;

ChatSocket::ChatSocket(QObject *parent)
    : QObject(parent)
    , operador(Chat::operadorDaSessao())
    , empresa(Chat::empresaDaSessao())
    , m_timerSinalizarConectado(new QTimer(this))
    , m_timerDesconexao(new QTimer(this))
{
    setObjectName(QStringLiteral("ChatSocket"));
    // One connection id for the transport's whole life, so that the server knows a reconnection as the same one.
    operador.set(QStringLiteral("ramal"), comum::Utils::userLogged()[u"drsramal"]);
    operador.set(QStringLiteral("codconexao"),
                 operador[u"codusuario"].toText() + u'_'
                     + QString::number(comum::DataHora::getDataServidorMilisegundo()));

    if (const KorvanaMobile *app = KorvanaMobile::instance()) {
        m_host = app->strCaminhoFDS;
        m_port = lePorta(app->chatPorta);
    }
    m_isHttp = portaHttp(m_port);
    if (m_isHttp) {
        m_timerObterObjetos = new QTimer(this);
        m_timerObterObjetos->setObjectName(QStringLiteral("timerObterObjetos"));
        m_timerObterObjetos->setSingleShot(true);
        m_timerObterObjetos->setInterval(IntervaloObterObjetos);
    } else {
        m_socket = new QTcpSocket(this);
    }
    m_timerSinalizarConectado->setObjectName(QStringLiteral("timerSinalizarConectado"));
    m_timerSinalizarConectado->setInterval(IntervaloSinalizarConectado);

    m_timerDesconexao->setObjectName(QStringLiteral("timerDesconexao"));
    m_timerDesconexao->setSingleShot(true);
    m_timerDesconexao->setInterval(EsperaDesconexao);
    connect(m_timerDesconexao, &QTimer::timeout, this, &ChatSocket::desconectar);
}

ChatSocket::~ChatSocket() = default;

qint32 ChatSocket::lePorta(const QString &texto)
{
    const QString limpo = texto.trimmed();
    qsizetype fim = 0;
    if (fim < limpo.size() && (limpo[fim] == u'+' || limpo[fim] == u'-'))
        ++fim;
    while (fim < limpo.size() && limpo[fim] >= u'0' && limpo[fim] <= u'9')
        ++fim;
    bool ok = false;
    const qint32 porta = limpo.left(fim).toInt(&ok);
    return ok ? porta : 0;
}

bool ChatSocket::portaHttp(qint32 porta)
{
    return porta == 80 || porta == 8080 || porta == 8088;
}

void ChatSocket::pblDesconectar()
{
    m_reconectarOnError = false;
    // The server hears of it only over a ready connection; a transport that never connected has no one to tell.
    m_timerDesconexao->start();
}

void ChatSocket::soltar()
{
    m_solto = true;
    encerraSeSolto();
}

void ChatSocket::desconectar()
{
    m_timerSinalizarConectado->stop();
    if (m_timerObterObjetos)
        m_timerObterObjetos->stop();
    if (m_isHttp) {
        desconectou();
    } else if (m_socket->state() == QAbstractSocket::ConnectedState) {
        m_socket->close();
        desconectou();
    }
    encerraSeSolto();
}

void ChatSocket::desconectou()
{
    m_timerSinalizarConectado->stop();
    if (m_timerObterObjetos)
        m_timerObterObjetos->stop();
    if (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->close();
    m_conexaoConnected = false;
    Chat::informaStatus(false);
    if (KorvanaMobile *app = KorvanaMobile::instance()) {
        app->chat().aOperadores = Value::null();
        app->pblOperadoresSync();
    }
}

void ChatSocket::encerraSeSolto()
{
    if (m_solto && !m_timerDesconexao->isActive())
        deleteLater();
}

} // namespace korvana::comunicador
