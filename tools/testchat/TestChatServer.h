#pragma once

#include "platform/wire/ChatStreamFramer.h"
#include "platform/wire/Result.h"
#include "platform/wire/Value.h"
#include "testgateway/LoopbackHttpServer.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTimer>

#include <deque>
#include <memory>
#include <vector>

class QTcpSocket;

namespace testutil {

// The waits of a scripted co-worker after a message reaches him, in ms: the receipt, the typing signal and the
// answer, each counted from the message.
struct ScriptedTimes
{
    int receiptMs = 300;
    int typingMs = 700;
    int answerMs = 2200;
};

// One client session of the test chat server: a TCP connection, or, in HTTP mode, the requests that carry one
// `codconexao`. It records every object it received and sent.
struct ChatSession
{
    int id = 0;
    bool http = false;
    // Bound by an accepted `conectar`: the connection id and the operator record it came with.
    QString codconexao;
    platform::Value operador;
    bool accepted = false;
    bool ended = false;
    // Every object received and sent, in order.
    std::vector<platform::Value> received;
    std::vector<platform::Value> sent;
    // Envelopes that could not be used, and handshakes seen.
    int dropped = 0;
    int handshakes = 0;
    // A co-worker that the server plays itself (addScriptedColleague): no connection, and what is sent to it is
    // answered by the script.
    bool scripted = false;
    ScriptedTimes scriptedTimes;

    QString codusuario() const { return operador[u"codusuario"].toText(); }
    QString sigla() const { return operador[u"sigla"].toText(); }
    // The kind of each object received (the name of its first member set to true), in order.
    QStringList receivedKinds() const;
    // The objects received of one kind.
    std::vector<platform::Value> receivedOf(const QString &kind) const;

    // TCP
    QPointer<QTcpSocket> socket;
    QByteArray greeting; // the first bytes, until they make "inicio"
    bool greeted = false;
    platform::ChatStreamFramer framer;
    struct Write
    {
        QByteArray bytes;
        int delayMs = 0;
    };
    std::deque<Write> writes;
    bool writing = false;
    bool closeAfterWrites = false;
    // HTTP: envelopes waiting for the next request, and when a request last came.
    QByteArray outbox;
    QElapsedTimer lastSeen;
};

// One request to /http-bind, as it came.
struct ChatHttpRequest
{
    qint64 at = 0; // ms since the server started
    QString kind; // "inicio", the kind of each object joined by "+", "" for nothing usable
    QString codconexao;
    bool failed = false; // answered with a failure by the test control
};

// A socket chat server of our own on loopback, for the tests and the demo, in both of the client's modes: a TCP
// port, and an HTTP port that answers POSTs to /http-bind. Each object travels in the client's envelope.
//
// Sessions: a TCP client first sends "inicio" and gets "iniciado"; over HTTP a body of "inicio" gets "iniciado" and
// each later request names its session by the `codconexao` of the `operador` it carries. A `conectar` is accepted
// only when its company record's `hash` is the company key; it binds the `codconexao` to the session that sent it,
// and another session that later uses that code for another user, or before sending `conectar`, is refused
// (`onDesconectou`). A new `conectar` with the same code is a reconnection and takes the session over; one of the
// same user with another code ends the older session with `onConectouOutroComputador`.
//
// The accepted session gets `onConectou` with the other operators of its company, and they `onOperadorConectou`.
// Messages (`enviarToOperador`) are stamped with `dataenviou` and the sender's code from the session, lose the
// sender's `mensagemEnviada`, and are relayed to the conversation's other participants with `onEnviadoFromOperador`;
// typing signals are relayed as they are.
// Receipts (`enviarCRecToOperador`) go to the message's sender with `datarecebeu` and `codusuariorecebeu`. Status
// changes (`trocarStatus`) reach the others as `onTrocouStatus`; `desconectar` and a closed connection end the
// session with `onOperadorDesconectou` to the others. An HTTP reply carries what waits for the session, or
// "<root/>".
//
// A scripted co-worker is always connected in his company: clients see him in their roster, and he confirms every
// message sent to him, signals that he is typing and answers with a text that quotes the message.
//
// Test controls cut, glue or damage the envelopes it sends, and fail HTTP requests.
class TestChatServer : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultHttpSessionTimeoutMs = 180000;

    explicit TestChatServer(const QString &companyKey, QObject *parent = nullptr);
    ~TestChatServer() override;

    // Port 0: any free port; an HTTP port of -1 leaves HTTP off, a TCP port of -1 leaves TCP off.
    platform::Status listen(int tcpPort = 0, int httpPort = -1);
    quint16 tcpPort() const { return m_tcp.serverPort(); }
    quint16 httpPort() const { return m_http ? m_http->port() : 0; }

    // Every session there was, ended ones included, in order of start.
    std::vector<ChatSession *> sessions() const;
    // The live, accepted session bound to a connection id, or of a user; null when none.
    ChatSession *session(const QString &codconexao) const;
    ChatSession *sessionOf(const platform::Value &codusuario) const;
    ChatSession *lastSession() const;
    const std::vector<ChatHttpRequest> &httpRequests() const { return m_httpRequests; }
    int refusedConnects() const { return m_refused; }
    // A wall clock for dataenviou and datarecebeu; the system clock by default.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    // A co-worker played by the server, connected from now on; `operador` is his roster entry, with the `sigla` of
    // his company and his `codusuario`.
    ChatSession *addScriptedColleague(const platform::Value &operador, ScriptedTimes times = {});

    // --- Test controls ---
    // Over TCP, every envelope goes out in `pieces` writes of about equal size, `gapMs` apart (1: whole).
    void setSplit(int pieces, int gapMs = 50);
    // Over TCP, the next `count` envelopes to a session go out together in one write.
    void glueNext(int count);
    // The next envelope sent is damaged: its base64 text is no base64.
    void damageNext();
    // The next `count` HTTP requests fail with status 500 and are not handled.
    void failHttpRequests(int count) { m_failHttp = count; }
    // HTTP sessions not heard of for this long end.
    void setHttpSessionTimeoutMs(int ms);

    // Sends an object to a session; bytes as they are (TCP: written, HTTP: with the next reply).
    void send(ChatSession *session, const platform::Value &object);
    void sendRaw(ChatSession *session, const QByteArray &bytes);
    // Ends a session from the server's side: TCP closes the connection (after what was written); HTTP forgets it.
    void close(ChatSession *session);

signals:
    void sessionStarted(testutil::ChatSession *session);
    void objectReceived(testutil::ChatSession *session, const platform::Value &object);
    void sessionEnded(testutil::ChatSession *session);
    // A conectar refused, without its content.
    void connectRefused(const QString &reason);

private:
    void acceptSocket();
    void readSocket(ChatSession *session);
    void socketClosed(ChatSession *session);
    HttpAnswer httpRequest(const HttpRequest &request);
    void handle(ChatSession *session, const platform::Value &object);
    bool conectar(ChatSession *session, const platform::Value &object);
    void relayMessage(ChatSession &from, platform::Value message);
    void relayReceipt(ChatSession &from, platform::Value receipt);
    void end(ChatSession *session, bool tellOthers);
    // What the scripted co-worker does with an object sent to him.
    void script(ChatSession *colleague, const platform::Value &object);
    void refuse(ChatSession *session, const QString &reason);
    // The envelope text of an object, with the damage control applied.
    QByteArray envelope(const platform::Value &object);
    void write(ChatSession *session, const QByteArray &bytes);
    void pump(ChatSession *session);
    std::vector<ChatSession *> peersOf(const ChatSession &session) const;
    ChatSession *newSession(bool http);
    void expireHttpSessions();
    qint64 now() const;

    QString m_key;
    QTcpServer m_tcp;
    LoopbackHttpServer *m_http = nullptr;
    std::vector<std::unique_ptr<ChatSession>> m_sessions;
    std::vector<ChatHttpRequest> m_httpRequests;
    QElapsedTimer m_started;
    QTimer m_expiry;
    int m_httpSessionTimeoutMs = DefaultHttpSessionTimeoutMs;
    std::function<qint64()> m_clock;
    int m_refused = 0;
    int m_splitPieces = 1;
    int m_splitGapMs = 50;
    int m_glue = 0;
    QByteArray m_glued;
    ChatSession *m_gluedFor = nullptr;
    bool m_damage = false;
    int m_failHttp = 0;
    int m_scriptedCount = 0;
};

// The kind of a chat object: the name of its first member set to true; "" when none is.
QString chatObjectKind(const platform::Value &object);

} // namespace testutil
