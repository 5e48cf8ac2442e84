#pragma once

#include "korvana/comunicador/ChatTransporte.h"
#include "platform/wire/ChatHttpConnection.h"
#include "platform/wire/ChatStreamFramer.h"
#include "platform/wire/ChatTcpConnection.h"

#include <QByteArray>
#include <QString>

#include <deque>

class QTimer;

namespace korvana::comunicador {

// The waits of the transport, in ms; tests scale them down.
struct TemposChatSocket
{
    int conexao = 10000; // TCP connect time-out
    int sinalizarConectado = 60000; // keep-alive
    int obterObjetos = 2000; // HTTP: next poll
    int reenvio = 2000; // HTTP: a failed request again
    int fila = 100; // HTTP: the next waiting object after a reply
    int reconexao = 20000;
    int desconexao = 200; // from telling the server to closing
};

// The chat transport of a session whose chat destination ends in "_socket": chat objects over a TCP connection to
// the chat host, or, on the ports 80, 8080 and 8088, over HTTP requests to "/http-bind" instead, which both carry
// the client's objects and fetch the server's. Each object travels as one envelope (platform::ChatEnvelope).
//
// A connection: "inicio" goes out and the server answers "iniciado" (the handshake); the transport then sends
// `conectar` with the company and its operator, and the server's `onConectou` acknowledges it, after which a
// keep-alive goes every minute. In HTTP mode a poll (`obterObjetos`) follows 2 s after each reply that found nothing
// waiting to be sent; at most one request is under way, objects sent meanwhile wait in order, and a failed request
// is sent again 2 s later up to five times before the connection is given up.
//
// Every connection is a generation of its own: what belongs to an ended one (a reply, a timer, a piece of text) is
// dropped. A lost connection is tried again 20 s later while the reconnect flag is set, with the same `codconexao`;
// the status reads offline meanwhile.
class ChatSocket : public ChatTransporte
{
    Q_OBJECT

public:
    using Tempos = TemposChatSocket;
    // HTTP: failed requests in a row that are retried; the next one gives the connection up.
    static constexpr int MaxErrosHttp = 5;

    explicit ChatSocket(const SessaoChat &sessao, QObject *parent = nullptr, Tempos tempos = {});
    ~ChatSocket() override;

    // The chat port text read as its leading whole number (after blanks, with a sign); 0 when it is not a number.
    static qint32 lePorta(const QString &texto);
    // The ports whose chat server is reached by HTTP.
    static bool portaHttp(qint32 porta);

    // Never set; sent as null.
    const platform::Value cliente = platform::Value::null();

    QString host() const { return m_host; }
    qint32 port() const { return m_port; }
    bool isHttp() const { return m_isHttp; }
    const Tempos &tempos() const { return m_tempos; }
    // TCP only: the connection of the transport's life, reused by every connection.
    platform::ChatTcpConnection *socket() const { return m_socket; }
    // HTTP only.
    platform::ChatHttpConnection *http() const { return m_http; }
    QTimer *timerSinalizarConectado() const { return m_timerSinalizarConectado; }
    // HTTP only: the next poll.
    QTimer *timerObterObjetos() const { return m_timerObterObjetos; }
    QTimer *timerReconexao() const { return m_timerReconexao; }
    QTimer *timerDesconexao() const { return m_timerDesconexao; }
    bool conectado() const { return conexaoConnected(); }
    bool iniciado() const { return m_iniciado; }
    // HTTP: a request is under way; consecutive failed requests.
    bool urlLoaderLoading() const { return m_urlLoaderLoading; }
    int contErrosHttp() const { return m_contErrosHttp; }
    qsizetype dataQueueSize() const { return qsizetype(m_dataQueue.size()); }

    void pblConectar() override;
    // Stops reconnecting. A connection that is ready hears `desconectar` and closes 200 ms later; an attempt or a
    // handshake under way is ended at once.
    void pblDesconectar() override;
    void enviarToOperador(const platform::Value &mensagem) override;
    void enviarCRecToOperador(const platform::Value &confirmacao) override;
    // Sends a status record {codstatus, ...}.
    void trocarStatus(const platform::Value &status);
    void soltar() override;

private:
    // The connect step: a new generation, the status online, then "inicio".
    void conectar();
    void reconectar();
    // Schedules a reconnection, unless one is pending already.
    void agendaReconexao();
    // The local disconnect: ends what stands or is under way.
    void desconectar();
    // The disconnection handling: the end of a connection, whatever ended it.
    void desconectou();
    // The send step; false when the object was dropped.
    bool enviarObjeto(platform::Value objeto);
    bool podeEnviar() const;
    void enviarRequisicaoHttp(const QByteArray &corpo);
    void respostaHttp(const QByteArray &corpo);
    void falhaHttp();
    // One piece of received text, from the socket or as an HTTP reply's body.
    void recebeuDados(const QByteArray &pedaco);
    void recebeuObjeto(const platform::Value &objeto);
    // Whether the generation `geracao` is still the current one and the transport still acts.
    bool vigente(quint64 geracao) const { return geracao == m_geracao && !solto(); }
    void encerraSeSolto();

    Tempos m_tempos;
    QString m_host;
    qint32 m_port = 0;
    bool m_isHttp = false;
    platform::ChatTcpConnection *m_socket = nullptr;
    platform::ChatHttpConnection *m_http = nullptr;
    platform::ChatStreamFramer m_framer;
    QTimer *m_timerSinalizarConectado;
    QTimer *m_timerObterObjetos = nullptr;
    QTimer *m_timerReconexao;
    QTimer *m_timerDesconexao;
    quint64 m_geracao = 0;
    // A connection of the current generation stands or is being made.
    bool m_emConexao = false;
    bool m_iniciado = false;
    bool m_urlLoaderLoading = false;
    int m_contErrosHttp = 0;
    std::deque<QByteArray> m_dataQueue;
    // HTTP: the body of the request under way, sent again when it fails.
    QByteArray m_corpoEmCurso;
};

} // namespace korvana::comunicador
