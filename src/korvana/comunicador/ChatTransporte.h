#pragma once

#include "platform/wire/Value.h"

#include <QObject>
#include <QString>

class QTimer;

namespace korvana::comunicador {

// What a chat transport copies from the session and the installed profile when it is made; nothing in it is
// refreshed later. The holder fills it from the application object, so that a transport reads nothing of the app.
struct SessaoChat
{
    QString host; // the chat host
    QString porta; // the chat port, as the server gave it
    QString destino; // the chat destination
    // The company as the chat server knows it (its key among its members), and the signed-in user as an operator:
    // the members that both transports send, in their order.
    platform::Value empresa;
    platform::Value operador;
    platform::Value ramal; // the user's phone extension
    qint64 horaServidor = 0; // the server clock at the transport's making, in epoch ms
};

// The one contract of the chat transports, whichever way they reach the chat server. A caller reaches the session's
// transport through the holder (Chat) and never needs to know its kind. Every operation returns at once and
// reports nothing: a send that cannot be made is dropped, and undecodable input is ignored. What happens later
// comes through the signals, which the holder connects to the application's chat state and conversation model
// while it holds the transport, and cuts when it lets the transport go.
//
// The roster (operadores) is the transport's own list: it is published by reference and gains display fields in
// place from whoever shows it.
class ChatTransporte : public QObject
{
    Q_OBJECT

public:
    ~ChatTransporte() override;

    // Sets the reconnect flag and starts connecting; while a connection stands, nothing more happens unless the
    // transport's own rules say otherwise.
    virtual void pblConectar() = 0;
    // Clears the reconnect flag, tells the server when it can and ends the connection or the attempt under way.
    virtual void pblDesconectar() = 0;
    // Whether a disconnection may proceed now.
    virtual bool pblPodeDesconectar() const { return true; }
    // Sends a chat message or conversation event (a MensagemConversa), unchanged.
    virtual void enviarToOperador(const platform::Value &mensagem) = 0;
    // Sends a receipt (a ConfirmacaoRecebimento), unchanged.
    virtual void enviarCRecToOperador(const platform::Value &confirmacao) = 0;
    // The holder lets the transport go: it finishes the disconnection under way, makes no reconnection, acts on
    // nothing it receives afterwards, and then deletes itself.
    virtual void soltar() = 0;

    // The signed-in user as the chat server knows him; the chat screen may write `codstatus` before connecting.
    platform::Value operador;
    // The company, sent with every connection.
    platform::Value empresa;
    // The roster: the other connected co-workers; empty until the server sends one.
    platform::Value operadores = platform::Value::list();

    // The connection can carry objects to the server.
    bool conexaoConnected() const { return m_conexaoConnected; }
    bool reconectarOnError() const { return m_reconectarOnError; }
    bool solto() const { return m_solto; }

signals:
    // The chat status that the shell shows: online from the start of a connection, offline once it has ended.
    void statusAlterado(bool online);
    // A connection is being started.
    void conexaoIniciada();
    // The roster, the transport's own list, after a change; null once the connection has ended.
    void operadoresPublicados(const platform::Value &operadores);
    // A message or typing signal that the server delivered, as received.
    void mensagemRecebida(const platform::Value &mensagem);
    // A receipt that the server delivered, as received.
    void confirmacaoRecebida(const platform::Value &confirmacao);
    // The server ended the connection because the same user connected on another computer.
    void conectouOutroComputador();
    // The connection was refused for security reasons.
    void erroSeguranca();
    void conexaoConnectedChanged(bool connected);

protected:
    ChatTransporte(const SessaoChat &sessao, QObject *parent);

    void setConexaoConnected(bool connected);
    void setReconectarOnError(bool reconectar) { m_reconectarOnError = reconectar; }
    void marcaSolto() { m_solto = true; }

    // The roster's upkeep, matching entries loosely by `codusuario`; each change is published.
    // An operator connected: his entry is replaced in place, or appended.
    void operadorConectou(const platform::Value &operador);
    // An operator disconnected: his entry goes; nothing is published when there was none.
    void operadorDesconectou(const platform::Value &operador);
    // The whole roster, as the server's acknowledgement of a connection gives it.
    void substituiOperadores(const platform::Value &lista);
    // A status change {codusuario, codstatus}; an unknown user changes nothing.
    void trocouStatus(const platform::Value &status);
    void publicaOperadores();
    // A timer of the transport's, named for the tests that look it up.
    static QTimer *temporizador(QObject *dono, const char *nome, int intervalo, bool unico);
    // Whether a record's member is a kind marker or flag that is set.
    static bool marcado(const platform::Value &objeto, QStringView membro);

private:
    qsizetype indiceOperador(const platform::Value &codusuario) const;

    bool m_conexaoConnected = false;
    bool m_reconectarOnError = true;
    bool m_solto = false;
};

} // namespace korvana::comunicador
