#include "korvana/comunicador/ChatFms.h"

#include "comum/Utils.h"

#include <QTimer>

namespace korvana::comunicador {

using platform::MediaConnection;
using platform::Value;

namespace {

// The notices of the customer-service chat: accepted, and nothing follows.
constexpr const char *AvisosAtendimento[] = {
    "onAtualizouStatusAtendimentoOnline",
    "onSolicitouAtendimento",
    "onDesistiuAtendimento",
    "onEnviadoFromAtendimento",
    "onEnviadoCRecFromAtendimento",
    "onIniciouAtendimento",
    "onFinalizouAtendimento",
    "onAtualizouQtdClientes",
    "onAtualizouQtdClientesOperadorAO",
    "onConnectCliente",
    "onAtualizouPosicaoFilaEspera",
    "onIniciouMonitoramento",
    "onAceitouMonitoramento",
    "onIniciouTransferencia",
    "onAceitouTransferencia",
    "onRecusouTransferencia",
    "onTransferidoAtendimento",
    "onTransferiuAtendimentoMonitorado",
    "onSelecionadoTransferencia",
    "onAceitouConvite",
    "onRecusouConvite",
    "close",
};

} // namespace

const QStringList ChatFms::ChamadasAtendimento{
    QStringLiteral("atualizarStatusAtendimentoOnline"),
    QStringLiteral("atualizarMaxClientes"),
    QStringLiteral("enviarToAtendimento"),
    QStringLiteral("enviarCRecToAtendimento"),
    QStringLiteral("iniciarAtendimento"),
    QStringLiteral("finalizarAtendimento"),
    QStringLiteral("obterAtendimentos"),
    QStringLiteral("iniciarMonitoramento"),
    QStringLiteral("aceitarMonitoramento"),
    QStringLiteral("finalizarMonitoramento"),
    QStringLiteral("iniciarTransferencia"),
    QStringLiteral("desistirTransferencia"),
    QStringLiteral("aceitarTransferencia"),
    QStringLiteral("recusarTransferencia"),
    QStringLiteral("transferirAtendimento"),
    QStringLiteral("selecionarTransferencia"),
    QStringLiteral("obterClientesVip"),
    QStringLiteral("chamarClienteVip"),
    QStringLiteral("iniciarAtendimentoClienteVip"),
};

ChatFms::ChatFms(const SessaoChat &sessao, QObject *parent, Ajustes ajustes)
    : ChatTransporte(sessao, parent)
    , m_sessao(sessao)
    , m_ajustes(ajustes)
    , m_conexao(new MediaConnection(this))
    , m_timerSinalizarConectado(temporizador(this, "timerSinalizarConectado", ajustes.sinalizarConectado, false))
    , m_timerReconexao(temporizador(this, "timerReconexao", ajustes.reconexao, true))
    , m_timerFechamento(temporizador(this, "timerFechamento", ajustes.fechamento, true))
    , m_timerSemResposta(temporizador(this, "timerSemResposta", ajustes.semResposta, true))
{
    setObjectName(QStringLiteral("ChatFms"));
    // Only the first connection asks for the services left unfinished.
    operador.set(QStringLiteral("mostrarAtendimentosNaoFinalizados"), true);
    m_conexao->setObjectName(QStringLiteral("conexao"));
    connect(m_conexao, &MediaConnection::status, this,
            [this](MediaConnection::Status status, const Value &) { statusConexao(status); });
    connect(m_timerSinalizarConectado, &QTimer::timeout, this, [this] {
        if (m_conexao->isConnected() && !solto())
            m_conexao->call(QStringLiteral("sinalizarConectado"));
    });
    connect(m_timerReconexao, &QTimer::timeout, this, &ChatFms::reconectar);
    connect(m_timerFechamento, &QTimer::timeout, this, &ChatFms::fechaDesconectando);
    connect(m_timerSemResposta, &QTimer::timeout, this, &ChatFms::fechaDesconectando);
    aceitaChamadasDoServidor();
}

ChatFms::~ChatFms() = default;

QString ChatFms::endereco() const
{
    const QString host = !strCaminhoFDS.isEmpty() ? strCaminhoFDS : m_sessao.host;
    const QString destino = !strChatDestination.isEmpty() ? strChatDestination : m_sessao.destino;
    const bool tunel = m_sessao.porta == u"80";
    return (tunel ? QStringLiteral("rtmpt://") : QStringLiteral("rtmp://")) + host + u':'
        + QString::number(tunel ? m_ajustes.portaRtmpt : m_ajustes.portaRtmp) + u'/' + destino;
}

std::vector<Value> ChatFms::argumentosConexao() const
{
    // The company code is read at each connection; the records are the transport's own.
    return {Value(comum::Utils::glbEmpresaLogada()), operador, Value::null(), empresa, Value::list()};
}

void ChatFms::pblConectar()
{
    setReconectarOnError(true);
    locConectar();
}

void ChatFms::locConectar()
{
    if (solto())
        return;
    emit conexaoIniciada();
    if (m_conexao->isConnected())
        return;
    // One attempt at a time: a failure of this one schedules the next.
    m_timerReconexao->stop();
    if (m_ajustes.conexao > 0)
        m_conexao->setConnectTimeoutMs(m_ajustes.conexao);
    m_conexao->connectTo(QUrl(endereco()), argumentosConexao());
}

void ChatFms::reconectar()
{
    if (solto() || !reconectarOnError())
        return;
    locConectar();
}

void ChatFms::agendaReconexao()
{
    if (!solto() && reconectarOnError() && !m_timerReconexao->isActive())
        m_timerReconexao->start(m_ajustes.reconexao);
}

void ChatFms::statusConexao(MediaConnection::Status status)
{
    switch (status) {
    case MediaConnection::Status::Connected:
        estabelecida();
        return;
    case MediaConnection::Status::Closed:
        fechada();
        break;
    case MediaConnection::Status::Failed:
    case MediaConnection::Status::Rejected:
        agendaReconexao();
        break;
    case MediaConnection::Status::SecurityError:
        // Shown to the user; trying again would meet the same refusal.
        if (!solto())
            emit erroSeguranca();
        break;
    }
    encerraSeSolto();
}

void ChatFms::estabelecida()
{
    if (solto()) {
        // Nobody holds the transport any more: the connection ends before anything is sent on it.
        m_conexao->close();
        return;
    }
    m_timerSinalizarConectado->start(m_ajustes.sinalizarConectado);
    setConexaoConnected(true);
    emit statusAlterado(true);
}

void ChatFms::fechada()
{
    m_timerSinalizarConectado->stop();
    m_timerFechamento->stop();
    m_timerSemResposta->stop();
    m_desconectando = false;
    setConexaoConnected(false);
    emit statusAlterado(false);
    emit operadoresPublicados(Value::null());
    agendaReconexao();
}

void ChatFms::pblDesconectar()
{
    setReconectarOnError(false);
    m_timerReconexao->stop();
    if (m_conexao->isConnecting()) {
        // Nobody to tell yet: the attempt ends here.
        m_conexao->close();
        return;
    }
    if (!m_conexao->isConnected() || m_desconectando)
        return;
    m_desconectando = true;
    const bool enviado = m_conexao->call(
        QStringLiteral("desconectar"), {}, this,
        [this](const Value &) {
            if (m_desconectando && m_timerSemResposta->isActive()) {
                m_timerSemResposta->stop();
                m_timerFechamento->start(m_ajustes.fechamento);
            }
        },
        [this](const Value &) {
            if (m_desconectando)
                fechaDesconectando();
        });
    if (enviado)
        m_timerSemResposta->start(m_ajustes.semResposta);
    else
        fechaDesconectando();
}

void ChatFms::fechaDesconectando()
{
    m_timerFechamento->stop();
    m_timerSemResposta->stop();
    // The closed status follows, and with it the offline status; a connection already gone stays so.
    m_conexao->close();
}

void ChatFms::enviarToOperador(const Value &mensagem)
{
    if (solto() || !m_conexao->isConnected())
        return;
    m_conexao->call(QStringLiteral("enviarToOperador"), {mensagem}, this, [this](const Value &resposta) {
        // The server's copy of the message, stamped; any other answer means nothing here.
        if (!solto() && resposta.isRecord() && resposta[u"tipo"].toText() == u"mensagem")
            emit mensagemRecebida(resposta);
    });
}

void ChatFms::enviarCRecToOperador(const Value &confirmacao)
{
    if (solto() || !m_conexao->isConnected())
        return;
    m_conexao->call(QStringLiteral("enviarCRecToOperador"), {confirmacao});
}

bool ChatFms::chamarAtendimento(const QString &metodo, const Value &registro, Resposta resposta)
{
    if (!ChamadasAtendimento.contains(metodo) || solto() || !m_conexao->isConnected())
        return false;
    // A service of the automatic queue is started by the server.
    if (metodo == u"iniciarAtendimento" && registro[u"filaAutomatica"].truthy())
        return false;
    const bool semArgumento = metodo == u"obterClientesVip";
    const bool respondida = resposta && (semArgumento || metodo == u"obterAtendimentos");
    std::vector<Value> argumentos;
    if (!semArgumento)
        argumentos.push_back(registro);
    if (!respondida)
        return m_conexao->call(metodo, std::move(argumentos));
    return m_conexao->call(metodo, std::move(argumentos), this,
                           [this, resposta = std::move(resposta)](const Value &valor) {
                               if (!solto())
                                   resposta(valor);
                           });
}

Value ChatFms::primeiro(const std::vector<Value> &argumentos)
{
    return argumentos.empty() ? Value() : argumentos.front();
}

void ChatFms::aceitaChamadasDoServidor()
{
    // A transport let go acts on no server call.
    const auto aceita = [this](const char *metodo, std::function<void(const std::vector<Value> &)> acao) {
        m_conexao->setHandler(QString::fromLatin1(metodo), this,
                              [this, acao = std::move(acao)](const std::vector<Value> &argumentos) {
                                  if (!solto() && acao)
                                      acao(argumentos);
                                  return Value();
                              });
    };
    aceita("onConnectOperador", [this](const std::vector<Value> &a) { onConnectOperador(a); });
    aceita("onOperadorConectou", [this](const std::vector<Value> &a) { operadorConectou(primeiro(a)); });
    aceita("onOperadorDesconectou", [this](const std::vector<Value> &a) { operadorDesconectou(primeiro(a)); });
    aceita("onEnviadoFromOperador", [this](const std::vector<Value> &a) {
        if (const Value mensagem = primeiro(a); mensagem.isRecord())
            emit mensagemRecebida(mensagem);
    });
    aceita("onEnviadoCRecFromOperador", [this](const std::vector<Value> &a) {
        if (const Value confirmacao = primeiro(a); confirmacao.isRecord())
            emit confirmacaoRecebida(confirmacao);
    });
    aceita("onOperadorConectouOutroComputador", [this](const std::vector<Value> &) { onOperadorConectouOutroComputador(); });
    for (const char *aviso : AvisosAtendimento)
        aceita(aviso, {});
}

void ChatFms::onConnectOperador(const std::vector<Value> &argumentos)
{
    operador.remove(u"mostrarAtendimentosNaoFinalizados");
    // The messages (second) and the services under way (third) that the server lists are not shown by this
    // client.
    if (const Value lista = primeiro(argumentos); lista.isList())
        substituiOperadores(lista);
}

void ChatFms::onOperadorConectouOutroComputador()
{
    setReconectarOnError(false);
    m_timerReconexao->stop();
    m_conexao->close();
    emit conectouOutroComputador();
}

void ChatFms::soltar()
{
    marcaSolto();
    m_timerReconexao->stop();
    m_timerSinalizarConectado->stop();
    // A disconnection under way ends as it would have; a connection that stands ends now, and one still being made
    // ends when it is established.
    if (!m_desconectando && m_conexao->isConnected())
        m_conexao->close();
    encerraSeSolto();
}

void ChatFms::encerraSeSolto()
{
    if (solto() && !m_desconectando && !m_conexao->isConnected() && !m_conexao->isConnecting())
        deleteLater();
}

} // namespace korvana::comunicador
