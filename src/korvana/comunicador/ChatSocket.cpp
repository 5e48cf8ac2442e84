#include "korvana/comunicador/ChatSocket.h"

#include "platform/wire/ChatEnvelope.h"

#include <QTimer>

namespace korvana::comunicador {

using platform::ChatFrame;
using platform::Value;

namespace {

Value objeto(const char *marca)
{
    return Value::record({{QString::fromLatin1(marca), true}});
}

} // namespace

ChatSocket::ChatSocket(const SessaoChat &sessao, QObject *parent, Tempos tempos)
    : ChatTransporte(sessao, parent)
    , m_tempos(tempos)
    , m_host(sessao.host)
    , m_port(lePorta(sessao.porta))
    , m_isHttp(portaHttp(m_port))
    , m_timerSinalizarConectado(temporizador(this, "timerSinalizarConectado", tempos.sinalizarConectado, false))
    , m_timerReconexao(temporizador(this, "timerReconexao", tempos.reconexao, true))
    , m_timerDesconexao(temporizador(this, "timerDesconexao", tempos.desconexao, true))
{
    setObjectName(QStringLiteral("ChatSocket"));
    // One connection id for the transport's whole life, so that the server knows a reconnection as the same one.
    operador.set(QStringLiteral("ramal"), sessao.ramal);
    operador.set(QStringLiteral("codconexao"),
                 operador[u"codusuario"].toText() + u'_' + QString::number(sessao.horaServidor));

    if (m_isHttp) {
        m_http = new platform::ChatHttpConnection(this);
        m_http->setAddress(m_host, quint16(m_port));
        connect(m_http, &platform::ChatHttpConnection::replied, this, &ChatSocket::respostaHttp);
        connect(m_http, &platform::ChatHttpConnection::failed, this, &ChatSocket::falhaHttp);
        m_timerObterObjetos = temporizador(this, "timerObterObjetos", tempos.obterObjetos, true);
        connect(m_timerObterObjetos, &QTimer::timeout, this, [this] { enviarObjeto(objeto("obterObjetos")); });
    } else {
        m_socket = new platform::ChatTcpConnection(this);
        m_socket->setConnectTimeoutMs(tempos.conexao);
        connect(m_socket, &platform::ChatTcpConnection::opened, this, [this] {
            if (solto())
                m_socket->close();
            else
                m_socket->write(QByteArrayLiteral("inicio"));
        });
        connect(m_socket, &platform::ChatTcpConnection::received, this, &ChatSocket::recebeuDados);
        connect(m_socket, &platform::ChatTcpConnection::ended, this, &ChatSocket::desconectou);
    }
    connect(m_timerSinalizarConectado, &QTimer::timeout, this, [this] { enviarObjeto(objeto("sinalizarConectado")); });
    connect(m_timerReconexao, &QTimer::timeout, this, &ChatSocket::reconectar);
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

void ChatSocket::pblConectar()
{
    // A disconnection that the server has been told of ends first: that session is over.
    if (m_timerDesconexao->isActive()) {
        m_timerDesconexao->stop();
        desconectar();
    }
    setReconectarOnError(true);
    conectar();
}

void ChatSocket::conectar()
{
    if (solto())
        return;
    if (!m_isHttp && m_emConexao && (m_socket->isOpen() || m_socket->isOpening()))
        return;
    m_timerReconexao->stop();
    // A new connection: nothing of the one before it counts any more.
    ++m_geracao;
    m_emConexao = true;
    m_iniciado = false;
    m_framer.reset();
    m_dataQueue.clear();
    m_timerSinalizarConectado->stop();
    if (m_timerObterObjetos)
        m_timerObterObjetos->stop();
    // The status reads online from here on, before the server has answered, so that the chat screen can stop the
    // attempt.
    emit statusAlterado(true);
    emit conexaoIniciada();
    if (m_isHttp) {
        m_http->close();
        enviarRequisicaoHttp(QByteArrayLiteral("inicio"));
    } else {
        m_socket->open(m_host, quint16(m_port));
    }
}

void ChatSocket::reconectar()
{
    if (solto() || !reconectarOnError())
        return;
    conectar();
}

void ChatSocket::agendaReconexao()
{
    if (!solto() && !m_timerReconexao->isActive())
        m_timerReconexao->start(m_tempos.reconexao);
}

void ChatSocket::pblDesconectar()
{
    setReconectarOnError(false);
    m_timerReconexao->stop();
    if (podeEnviar() && enviarObjeto(objeto("desconectar"))) {
        m_timerDesconexao->start(m_tempos.desconexao);
        return;
    }
    // Nobody to tell: an attempt or a handshake under way ends now.
    desconectar();
}

void ChatSocket::desconectar()
{
    m_timerSinalizarConectado->stop();
    if (m_timerObterObjetos)
        m_timerObterObjetos->stop();
    if (m_emConexao)
        desconectou();
    encerraSeSolto();
}

void ChatSocket::desconectou()
{
    if (reconectarOnError())
        agendaReconexao();
    m_timerSinalizarConectado->stop();
    if (m_timerObterObjetos)
        m_timerObterObjetos->stop();
    // Whatever is still on its way for this connection is dropped when it comes.
    ++m_geracao;
    m_emConexao = false;
    m_iniciado = false;
    m_urlLoaderLoading = false;
    if (m_socket)
        m_socket->close();
    if (m_http)
        m_http->close();
    setConexaoConnected(false);
    emit statusAlterado(false);
    emit operadoresPublicados(Value::null());
}

bool ChatSocket::podeEnviar() const
{
    if (!m_isHttp && !m_socket->isOpen())
        return false;
    return conexaoConnected() && m_iniciado && !solto();
}

bool ChatSocket::enviarObjeto(Value objeto)
{
    // Objects handed over before the handshake are lost, not kept.
    if (!podeEnviar())
        return false;
    if (m_timerObterObjetos)
        m_timerObterObjetos->stop();
    if (m_isHttp)
        objeto.set(QStringLiteral("operador"), operador);
    const platform::Result<QByteArray> xml = platform::ChatEnvelope::objectToXml(objeto);
    if (!xml)
        return false;
    if (!m_isHttp)
        return m_socket->write(xml.value());
    if (m_urlLoaderLoading)
        m_dataQueue.push_back(xml.value());
    else
        enviarRequisicaoHttp(xml.value());
    return true;
}

void ChatSocket::enviarRequisicaoHttp(const QByteArray &corpo)
{
    m_urlLoaderLoading = true;
    m_corpoEmCurso = corpo;
    m_http->post(corpo);
}

void ChatSocket::respostaHttp(const QByteArray &corpo)
{
    const quint64 geracao = m_geracao;
    m_contErrosHttp = 0;
    setConexaoConnected(true);
    recebeuDados(corpo);
    if (!vigente(geracao))
        return;
    if (!m_dataQueue.empty()) {
        // The transport stays busy until the next object has gone.
        const QByteArray proximo = m_dataQueue.front();
        m_dataQueue.pop_front();
        QTimer::singleShot(m_tempos.fila, this, [this, geracao, proximo] {
            if (vigente(geracao))
                enviarRequisicaoHttp(proximo);
        });
        return;
    }
    m_urlLoaderLoading = false;
    m_timerObterObjetos->start(m_tempos.obterObjetos);
}

void ChatSocket::falhaHttp()
{
    if (++m_contErrosHttp > MaxErrosHttp) {
        desconectou();
        return;
    }
    const quint64 geracao = m_geracao;
    QTimer::singleShot(m_tempos.reenvio, this, [this, geracao, corpo = m_corpoEmCurso] {
        if (vigente(geracao))
            enviarRequisicaoHttp(corpo);
    });
}

void ChatSocket::recebeuDados(const QByteArray &pedaco)
{
    if (solto())
        return;
    const quint64 geracao = m_geracao;
    m_framer.feed(pedaco);
    while (vigente(geracao)) {
        const ChatFrame frame = m_framer.next();
        switch (frame.kind) {
        case ChatFrame::Kind::None:
            return;
        case ChatFrame::Kind::Handshake: {
            m_iniciado = true;
            setConexaoConnected(m_isHttp || m_socket->isOpen());
            Value conectar = objeto("conectar");
            conectar.set(QStringLiteral("empresa"), empresa);
            conectar.set(QStringLiteral("operador"), operador);
            conectar.set(QStringLiteral("cliente"), cliente);
            conectar.set(QStringLiteral("atendimentosEmAndamento"), Value::list());
            enviarObjeto(conectar);
            break;
        }
        case ChatFrame::Kind::Object:
            recebeuObjeto(frame.object);
            break;
        case ChatFrame::Kind::Dropped:
            break;
        case ChatFrame::Kind::Overflow:
            // Nothing sensible can follow: the connection starts again.
            desconectou();
            return;
        }
    }
}

void ChatSocket::recebeuObjeto(const Value &objeto)
{
    const quint64 geracao = m_geracao;
    if (marcado(objeto, u"onConectou")) {
        m_timerSinalizarConectado->start(m_tempos.sinalizarConectado);
        if (const Value lista = objeto[u"operadoresConectados"]; lista.isList())
            substituiOperadores(lista);
    }
    if (!vigente(geracao))
        return;
    if (marcado(objeto, u"onDesconectou")) {
        desconectar();
        return;
    }
    if (marcado(objeto, u"onConectouOutroComputador")) {
        setReconectarOnError(false);
        m_timerReconexao->stop();
        desconectar();
        emit conectouOutroComputador();
        return;
    }
    if (marcado(objeto, u"onOperadorConectou"))
        operadorConectou(objeto[u"operador"]);
    if (marcado(objeto, u"onOperadorDesconectou"))
        operadorDesconectou(objeto[u"operador"]);
    if (marcado(objeto, u"onTrocouStatus"))
        trocouStatus(objeto[u"status"]);
    if (!vigente(geracao))
        return;
    if (marcado(objeto, u"onEnviadoFromOperador") && objeto[u"mensagem"].isRecord())
        emit mensagemRecebida(objeto[u"mensagem"]);
    if (!vigente(geracao))
        return;
    if (marcado(objeto, u"onEnviadoCRecFromOperador") && objeto[u"mensagemCRec"].isRecord())
        emit confirmacaoRecebida(objeto[u"mensagemCRec"]);
}

void ChatSocket::enviarToOperador(const Value &mensagem)
{
    Value envio = objeto("enviarToOperador");
    envio.set(QStringLiteral("mensagem"), mensagem);
    enviarObjeto(envio);
}

void ChatSocket::enviarCRecToOperador(const Value &confirmacao)
{
    Value envio = objeto("enviarCRecToOperador");
    envio.set(QStringLiteral("mensagemCRec"), confirmacao);
    enviarObjeto(envio);
}

void ChatSocket::trocarStatus(const Value &status)
{
    Value envio = objeto("trocarStatus");
    envio.set(QStringLiteral("status"), status);
    enviarObjeto(envio);
}

void ChatSocket::soltar()
{
    marcaSolto();
    m_timerReconexao->stop();
    encerraSeSolto();
}

void ChatSocket::encerraSeSolto()
{
    if (!solto() || m_timerDesconexao->isActive())
        return;
    ++m_geracao;
    m_emConexao = false;
    if (m_socket)
        m_socket->close();
    if (m_http)
        m_http->close();
    deleteLater();
}

} // namespace korvana::comunicador
