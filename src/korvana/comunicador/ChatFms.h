#pragma once

#include "korvana/comunicador/ChatTransporte.h"
#include "platform/wire/MediaConnection.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QTimer;

namespace korvana::comunicador {

// The waits and ports of the media-server transport; tests scale them down and point it at their own server.
struct AjustesChatFms
{
    int sinalizarConectado = 120000; // keep-alive, ms
    int reconexao = 20000; // a failed or lost connection tried again, ms
    int fechamento = 100; // from the server's answer to "desconectar" to the close, ms
    int semResposta = 2000; // "desconectar" left unanswered: closed anyway, ms
    int conexao = 0; // connect time-out, ms; 0 for the connection's own
    quint16 portaRtmp = 2038;
    quint16 portaRtmpt = 80;
};

// The chat transport of a session whose chat destination ends in "_novo": one persistent connection to the
// company's media server, over RTMP, or over RTMPT (tunnelled through HTTP) when the chat port is "80", with remote
// calls in both directions in AMF0. The transport is the connection's client object: the server calls it by name
// (onConnectOperador, onOperadorConectou, onEnviadoFromOperador, ...), and it calls the server's application
// ("sinalizarConectado", "desconectar", "enviarToOperador", "enviarCRecToOperador").
//
// Made at sign-in from the session's values, it does not connect until the chat screen asks it to. The status reads
// online from the connection's establishment to its close; a failed, refused or lost connection is tried again 20 s
// later while the reconnect flag is set. The first connection's operator record asks the server for the
// unfinished services (`mostrarAtendimentosNaoFinalizados`); the server's first acknowledgement takes that member
// out, so that reconnections do not ask again.
//
// "desconectar" ends the connection: 100 ms after the server's answer, at once on a fault, and after 2 s without
// an answer; the status then reads offline and nothing reconnects.
class ChatFms : public ChatTransporte
{
    Q_OBJECT

public:
    using Ajustes = AjustesChatFms;
    using Resposta = std::function<void(const platform::Value &resposta)>;

    explicit ChatFms(const SessaoChat &sessao, QObject *parent = nullptr, Ajustes ajustes = {});
    ~ChatFms() override;

    // The transport's own chat host and destination: each, when not empty, takes the place of the session's.
    QString strCaminhoFDS;
    QString strChatDestination;

    // The media server's address: "rtmpt" on port 80 when the session's chat port is exactly "80", else "rtmp" on
    // port 2038, then the chat host and the destination.
    QString endereco() const;
    // connect's arguments after the address: the company code, the operator, null, the company and the services
    // under way (none).
    std::vector<platform::Value> argumentosConexao() const;

    const Ajustes &ajustes() const { return m_ajustes; }
    platform::MediaConnection *conexao() const { return m_conexao; }
    QTimer *timerSinalizarConectado() const { return m_timerSinalizarConectado; }
    QTimer *timerReconexao() const { return m_timerReconexao; }
    // "desconectar" was called and the connection has not closed yet.
    bool desconectando() const { return m_desconectando; }

    void pblConectar() override;
    // Stops reconnecting. A connection that stands hears "desconectar" and closes on the answer; an attempt under
    // way is ended at once; otherwise nothing is sent and nothing changes.
    void pblDesconectar() override;
    void enviarToOperador(const platform::Value &mensagem) override;
    void enviarCRecToOperador(const platform::Value &confirmacao) override;
    void soltar() override;

    // The calls of the customer-service chat, each with one record (none for "obterClientesVip"), in the order the
    // server's application lists them. Nothing of this client makes them.
    static const QStringList ChamadasAtendimento;
    // Makes one of them; the answer of "obterAtendimentos" and "obterClientesVip" goes to `resposta`, every other
    // answer is ignored. "iniciarAtendimento" is not sent for a record with `filaAutomatica` set. False when nothing
    // was sent: not one of those calls, or the connection is not up.
    bool chamarAtendimento(const QString &metodo, const platform::Value &registro = {}, Resposta resposta = {});

private:
    // The connect step.
    void locConectar();
    void reconectar();
    void agendaReconexao();
    void statusConexao(platform::MediaConnection::Status status);
    void estabelecida();
    void fechada();
    // Ends the connection that "desconectar" was called on.
    void fechaDesconectando();
    void aceitaChamadasDoServidor();
    void onConnectOperador(const std::vector<platform::Value> &argumentos);
    void onOperadorConectouOutroComputador();
    // A dropped transport goes once nothing of its own is under way.
    void encerraSeSolto();
    static platform::Value primeiro(const std::vector<platform::Value> &argumentos);

    SessaoChat m_sessao;
    Ajustes m_ajustes;
    platform::MediaConnection *m_conexao;
    QTimer *m_timerSinalizarConectado;
    QTimer *m_timerReconexao;
    QTimer *m_timerFechamento;
    QTimer *m_timerSemResposta;
    bool m_desconectando = false;
};

} // namespace korvana::comunicador
