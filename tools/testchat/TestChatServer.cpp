#include "testchat/TestChatServer.h"

#include "platform/wire/ChatEnvelope.h"

#include <QDateTime>
#include <QTcpSocket>

#include <algorithm>

using platform::ChatEnvelope;
using platform::ChatFrame;
using platform::Value;

namespace testutil {

namespace {

const QByteArray Inicio = QByteArrayLiteral("inicio");
const QByteArray Iniciado = QByteArrayLiteral("iniciado");
const QByteArray Vazio = QByteArrayLiteral("<root/>");

Value marker(const char *kind)
{
    return Value::record({{QString::fromLatin1(kind), true}});
}

// The participants of a message: its operators, else the codes in its conversation id (company_12_57@).
QStringList participants(const Value &message)
{
    QStringList codes;
    for (const Value &op : message[u"operadores"].items()) {
        const QString code = op[u"codusuario"].toText();
        if (!code.isEmpty() && !codes.contains(code))
            codes << code;
    }
    if (!codes.isEmpty())
        return codes;
    QString id = message[u"idjanela"].toText();
    id = id.left(id.indexOf(u'@'));
    const QStringList parts = id.split(u'_');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        bool number = false;
        parts[i].toLongLong(&number);
        if (number)
            codes << parts[i];
    }
    return codes;
}

} // namespace

QString chatObjectKind(const Value &object)
{
    for (const platform::Member &member : object.members()) {
        if (member.value.isBool() && member.value.boolValue())
            return member.key;
    }
    return QString();
}

QStringList ChatSession::receivedKinds() const
{
    QStringList kinds;
    for (const Value &object : received)
        kinds << chatObjectKind(object);
    return kinds;
}

std::vector<Value> ChatSession::receivedOf(const QString &kind) const
{
    std::vector<Value> out;
    for (const Value &object : received) {
        if (chatObjectKind(object) == kind)
            out.push_back(object);
    }
    return out;
}

TestChatServer::TestChatServer(const QString &companyKey, QObject *parent)
    : QObject(parent)
    , m_key(companyKey)
{
    m_started.start();
    connect(&m_tcp, &QTcpServer::newConnection, this, &TestChatServer::acceptSocket);
    connect(&m_expiry, &QTimer::timeout, this, &TestChatServer::expireHttpSessions);
}

TestChatServer::~TestChatServer()
{
    for (const auto &session : m_sessions) {
        if (session->socket)
            session->socket->disconnect(this);
    }
}

platform::Status TestChatServer::listen(int tcpPort, int httpPort)
{
    if (tcpPort >= 0 && !m_tcp.listen(QHostAddress::LocalHost, quint16(tcpPort)))
        return platform::Status::failure(
            QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(tcpPort).arg(m_tcp.errorString()));
    if (httpPort < 0)
        return {};
    m_http = new LoopbackHttpServer(this);
    m_http->setHandler([this](const HttpRequest &request) { return httpRequest(request); });
    setHttpSessionTimeoutMs(m_httpSessionTimeoutMs);
    return m_http->listen(quint16(httpPort));
}

void TestChatServer::setHttpSessionTimeoutMs(int ms)
{
    m_httpSessionTimeoutMs = ms;
    if (m_http)
        m_expiry.start(std::max(10, ms / 4));
}

std::vector<ChatSession *> TestChatServer::sessions() const
{
    std::vector<ChatSession *> out;
    for (const auto &session : m_sessions)
        out.push_back(session.get());
    return out;
}

ChatSession *TestChatServer::session(const QString &codconexao) const
{
    for (const auto &session : m_sessions) {
        if (session->accepted && !session->ended && session->codconexao == codconexao)
            return session.get();
    }
    return nullptr;
}

ChatSession *TestChatServer::sessionOf(const Value &codusuario) const
{
    for (const auto &session : m_sessions) {
        if (session->accepted && !session->ended && session->operador[u"codusuario"].looseEquals(codusuario))
            return session.get();
    }
    return nullptr;
}

ChatSession *TestChatServer::lastSession() const
{
    return m_sessions.empty() ? nullptr : m_sessions.back().get();
}

void TestChatServer::setSplit(int pieces, int gapMs)
{
    m_splitPieces = std::max(1, pieces);
    m_splitGapMs = std::max(0, gapMs);
}

void TestChatServer::glueNext(int count)
{
    m_glue = count;
    m_glued.clear();
    m_gluedFor = nullptr;
}

void TestChatServer::damageNext()
{
    m_damage = true;
}

qint64 TestChatServer::now() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

ChatSession *TestChatServer::newSession(bool http)
{
    auto session = std::make_unique<ChatSession>();
    session->id = int(m_sessions.size()) + 1;
    session->http = http;
    session->lastSeen.start();
    m_sessions.push_back(std::move(session));
    return m_sessions.back().get();
}

// --- TCP ---

void TestChatServer::acceptSocket()
{
    while (QTcpSocket *socket = m_tcp.nextPendingConnection()) {
        ChatSession *session = newSession(false);
        session->socket = socket;
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, session] { readSocket(session); });
        connect(socket, &QTcpSocket::disconnected, this, [this, session] { socketClosed(session); });
        emit sessionStarted(session);
        readSocket(session);
    }
}

void TestChatServer::readSocket(ChatSession *session)
{
    while (session->socket && session->socket->bytesAvailable() > 0 && !session->ended) {
        QByteArray bytes = session->socket->read(64 * 1024);
        if (!session->greeted) {
            session->greeting += bytes;
            if (session->greeting.size() < Inicio.size()) {
                if (!Inicio.startsWith(session->greeting))
                    return close(session);
                continue;
            }
            if (!session->greeting.startsWith(Inicio))
                return close(session);
            session->greeted = true;
            ++session->handshakes;
            bytes = session->greeting.mid(Inicio.size());
            session->greeting.clear();
            write(session, Iniciado);
        }
        session->framer.feed(bytes);
        while (!session->ended) {
            const ChatFrame frame = session->framer.next();
            if (frame.kind == ChatFrame::Kind::None)
                break;
            if (frame.kind == ChatFrame::Kind::Object)
                handle(session, frame.object);
            else if (frame.kind == ChatFrame::Kind::Dropped)
                ++session->dropped;
            else if (frame.kind == ChatFrame::Kind::Overflow)
                return close(session);
        }
    }
}

void TestChatServer::socketClosed(ChatSession *session)
{
    if (session->socket)
        session->socket->deleteLater();
    session->socket.clear();
    if (!session->ended)
        end(session, true);
}

void TestChatServer::write(ChatSession *session, const QByteArray &bytes)
{
    if (session->http) {
        session->outbox += bytes;
        return;
    }
    if (!session->socket)
        return;
    const int pieces = bytes == Iniciado ? 1 : int(std::min<qsizetype>(m_splitPieces, bytes.size()));
    const qsizetype size = (bytes.size() + pieces - 1) / pieces;
    for (int i = 0; i < pieces; ++i)
        session->writes.push_back({bytes.mid(i * size, size), i == 0 ? 0 : m_splitGapMs});
    pump(session);
}

void TestChatServer::pump(ChatSession *session)
{
    if (session->writing)
        return;
    while (!session->writes.empty() && session->socket) {
        ChatSession::Write &next = session->writes.front();
        if (next.delayMs > 0) {
            session->writing = true;
            QTimer::singleShot(next.delayMs, this, [this, session] {
                session->writing = false;
                if (!session->writes.empty())
                    session->writes.front().delayMs = 0;
                pump(session);
            });
            return;
        }
        session->socket->write(next.bytes);
        session->socket->flush();
        session->writes.pop_front();
    }
    if (session->writes.empty() && session->closeAfterWrites && session->socket)
        session->socket->disconnectFromHost();
}

// --- HTTP ---

HttpAnswer TestChatServer::httpRequest(const HttpRequest &request)
{
    ChatHttpRequest record;
    record.at = m_started.elapsed();
    if (request.method != "POST" || request.path != QLatin1StringView("/http-bind"))
        return HttpAnswer{404, "text/plain", "not found"};
    if (m_failHttp > 0) {
        --m_failHttp;
        record.failed = true;
        m_httpRequests.push_back(record);
        return HttpAnswer{500, "text/plain", "failing on purpose"};
    }
    if (request.body == Inicio) {
        record.kind = QString::fromLatin1(Inicio);
        m_httpRequests.push_back(record);
        return HttpAnswer{200, "text/xml", Iniciado};
    }

    // A request's body holds whole envelopes.
    platform::ChatStreamFramer framer;
    framer.feed(request.body);
    ChatSession *replyTo = nullptr;
    QStringList kinds;
    bool refused = false;
    while (const ChatFrame frame = framer.next()) {
        if (frame.kind != ChatFrame::Kind::Object)
            continue;
        const Value object = frame.object;
        const QString kind = chatObjectKind(object);
        kinds << kind;
        const QString codconexao = object[u"operador"][u"codconexao"].toText();
        record.codconexao = codconexao;
        ChatSession *session = nullptr;
        for (const auto &candidate : m_sessions) {
            if (candidate->http && candidate->codconexao == codconexao && !candidate->ended)
                session = candidate.get();
        }
        if (kind == u"conectar") {
            if (!session || !object[u"operador"][u"codusuario"].looseEquals(session->operador[u"codusuario"])) {
                if (session)
                    session = nullptr; // someone else's code: a session of its own, which conectar refuses
                session = newSession(true);
                emit sessionStarted(session);
            }
        } else if (!session || !object[u"operador"][u"codusuario"].looseEquals(session->operador[u"codusuario"])) {
            // Not of a session that connected: told to start again.
            refused = true;
            continue;
        }
        session->lastSeen.restart();
        handle(session, object);
        replyTo = session;
    }
    record.kind = kinds.join(u'+');
    m_httpRequests.push_back(record);
    if (refused && !replyTo)
        return HttpAnswer{200, "text/xml", envelope(marker("onDesconectou"))};
    QByteArray body;
    if (replyTo) {
        body = std::exchange(replyTo->outbox, QByteArray());
        if (replyTo->ended)
            replyTo->codconexao.clear();
    }
    return HttpAnswer{200, "text/xml", body.isEmpty() ? Vazio : body};
}

void TestChatServer::expireHttpSessions()
{
    for (const auto &session : m_sessions) {
        if (session->http && !session->ended && session->lastSeen.elapsed() > m_httpSessionTimeoutMs)
            end(session.get(), true);
    }
}

// --- Session logic ---

void TestChatServer::handle(ChatSession *session, const Value &object)
{
    session->received.push_back(object);
    emit objectReceived(session, object);
    const QString kind = chatObjectKind(object);
    if (kind == u"conectar") {
        conectar(session, object);
        return;
    }
    if (!session->accepted || session->ended)
        return;
    if (kind == u"desconectar") {
        end(session, true);
    } else if (kind == u"enviarToOperador") {
        relayMessage(*session, object[u"mensagem"].deepCopy());
    } else if (kind == u"enviarCRecToOperador") {
        relayReceipt(*session, object[u"mensagemCRec"].deepCopy());
    } else if (kind == u"trocarStatus") {
        const Value codstatus = object[u"status"][u"codstatus"];
        session->operador.set(QStringLiteral("codstatus"), codstatus);
        Value notice = marker("onTrocouStatus");
        notice.set(QStringLiteral("status"),
                   Value::record({{QStringLiteral("codusuario"), session->operador[u"codusuario"]},
                                  {QStringLiteral("codstatus"), codstatus}}));
        for (ChatSession *peer : peersOf(*session))
            send(peer, notice);
    }
    // sinalizarConectado and obterObjetos need nothing more: an HTTP reply carries what waits.
}

bool TestChatServer::conectar(ChatSession *session, const Value &object)
{
    const Value empresa = object[u"empresa"];
    const Value operador = object[u"operador"];
    const Value hash = empresa[u"hash"];
    // The key is compared, never logged or kept.
    if (m_key.isEmpty() || !hash.isText() || hash.textValue() != m_key) {
        refuse(session, QStringLiteral("wrong company key"));
        return false;
    }
    const QString codconexao = operador[u"codconexao"].toText();
    if (!operador.isRecord() || operador[u"codusuario"].toText().isEmpty() || codconexao.isEmpty()) {
        refuse(session, QStringLiteral("no operator"));
        return false;
    }
    if (session->accepted && session->codconexao != codconexao) {
        refuse(session, QStringLiteral("a second connection id on one session"));
        return false;
    }
    if (ChatSession *holder = this->session(codconexao); holder && holder != session) {
        if (!holder->operador[u"codusuario"].looseEquals(operador[u"codusuario"])
            || holder->sigla() != operador[u"sigla"].toText()) {
            refuse(session, QStringLiteral("a connection id of another user"));
            return false;
        }
        // A reconnection: the new session takes over, and the old connection goes quietly.
        end(holder, false);
        close(holder);
    }
    session->codconexao = codconexao;
    session->operador = operador.deepCopy();
    session->operador.remove(u"codconexao");
    session->accepted = true;

    // The same user elsewhere is told and let go.
    for (const auto &other : m_sessions) {
        if (other.get() != session && other->accepted && !other->ended && other->sigla() == session->sigla()
            && other->operador[u"codusuario"].looseEquals(session->operador[u"codusuario"])) {
            send(other.get(), marker("onConectouOutroComputador"));
            end(other.get(), true);
            if (!other->http)
                close(other.get());
        }
    }

    Value others = Value::list();
    for (ChatSession *peer : peersOf(*session))
        others.append(peer->operador);
    Value welcome = marker("onConectou");
    welcome.set(QStringLiteral("operadoresConectados"), others);
    send(session, welcome);
    Value notice = marker("onOperadorConectou");
    notice.set(QStringLiteral("operador"), session->operador);
    for (ChatSession *peer : peersOf(*session))
        send(peer, notice);
    return true;
}

void TestChatServer::refuse(ChatSession *session, const QString &reason)
{
    ++m_refused;
    emit connectRefused(reason);
    send(session, marker("onDesconectou"));
    if (!session->http)
        close(session);
    session->ended = true;
}

void TestChatServer::relayMessage(ChatSession &from, Value message)
{
    if (!message.isRecord())
        return;
    // The sender is who the session is, whatever the record says; his client's own mark stays with him.
    message.set(QStringLiteral("codusuario"), from.operador[u"codusuario"]);
    message.remove(u"mensagemEnviada");
    if (message[u"tipo"].toText() == u"mensagem")
        message.set(QStringLiteral("dataenviou"), now());
    Value relay = marker("onEnviadoFromOperador");
    relay.set(QStringLiteral("mensagem"), message);
    for (const QString &code : participants(message)) {
        if (Value(code).looseEquals(from.operador[u"codusuario"]))
            continue;
        for (ChatSession *peer : peersOf(from)) {
            if (peer->operador[u"codusuario"].looseEquals(Value(code)))
                send(peer, relay);
        }
    }
}

void TestChatServer::relayReceipt(ChatSession &from, Value receipt)
{
    if (!receipt.isRecord())
        return;
    const Value sender = receipt[u"codusuario"];
    if (sender.looseEquals(from.operador[u"codusuario"]))
        return; // nobody confirms his own message to himself
    receipt.set(QStringLiteral("tipo"), QStringLiteral("mensagem"));
    receipt.set(QStringLiteral("datarecebeu"), now());
    receipt.set(QStringLiteral("codusuariorecebeu"), from.operador[u"codusuario"]);
    Value relay = marker("onEnviadoCRecFromOperador");
    relay.set(QStringLiteral("mensagemCRec"), receipt);
    for (ChatSession *peer : peersOf(from)) {
        if (peer->operador[u"codusuario"].looseEquals(sender))
            send(peer, relay);
    }
}

std::vector<ChatSession *> TestChatServer::peersOf(const ChatSession &session) const
{
    std::vector<ChatSession *> out;
    for (const auto &other : m_sessions) {
        if (other.get() != &session && other->accepted && !other->ended && other->sigla() == session.sigla())
            out.push_back(other.get());
    }
    return out;
}

void TestChatServer::end(ChatSession *session, bool tellOthers)
{
    if (session->ended)
        return;
    const bool wasAccepted = session->accepted;
    session->ended = true;
    if (tellOthers && wasAccepted) {
        Value notice = marker("onOperadorDesconectou");
        notice.set(QStringLiteral("operador"), session->operador);
        for (ChatSession *peer : peersOf(*session))
            send(peer, notice);
    }
    emit sessionEnded(session);
}

void TestChatServer::close(ChatSession *session)
{
    if (session->http) {
        end(session, true);
        return;
    }
    session->closeAfterWrites = true;
    pump(session);
}

// --- The scripted co-worker ---

ChatSession *TestChatServer::addScriptedColleague(const Value &operador, ScriptedTimes times)
{
    ChatSession *colleague = newSession(false);
    colleague->scripted = true;
    colleague->scriptedTimes = times;
    colleague->operador = operador.deepCopy();
    colleague->codconexao = QStringLiteral("scripted-") + colleague->codusuario();
    colleague->accepted = true;
    colleague->greeted = true;
    emit sessionStarted(colleague);
    Value notice = marker("onOperadorConectou");
    notice.set(QStringLiteral("operador"), colleague->operador);
    for (ChatSession *peer : peersOf(*colleague))
        send(peer, notice);
    return colleague;
}

void TestChatServer::script(ChatSession *colleague, const Value &object)
{
    if (chatObjectKind(object) != u"onEnviadoFromOperador")
        return;
    const Value message = object[u"mensagem"];
    if (message[u"tipo"].toText() != u"mensagem")
        return;
    const ScriptedTimes &times = colleague->scriptedTimes;
    // He acts as his client would, through the same handling as a connected one.
    const auto act = [this, colleague](int delayMs, const char *kind, const char *member, const Value &content) {
        Value sent = marker(kind);
        sent.set(QString::fromLatin1(member), content);
        QTimer::singleShot(delayMs, this, [this, colleague, sent] {
            if (!colleague->ended)
                handle(colleague, sent);
        });
    };
    Value receipt = Value::record();
    for (const char *member : {"idmensagem", "idjanela", "tipo", "codusuario", "grupo"})
        receipt.set(QString::fromLatin1(member), message[QString::fromLatin1(member)]);
    act(times.receiptMs, "enviarCRecToOperador", "mensagemCRec", receipt);

    const Value conversation = Value::record({{QStringLiteral("idjanela"), message[u"idjanela"]},
                                              {QStringLiteral("operadores"), message[u"operadores"].deepCopy()},
                                              {QStringLiteral("grupo"), message[u"grupo"]},
                                              {QStringLiteral("codusuario"), colleague->operador[u"codusuario"]}});
    Value typing = conversation.deepCopy();
    typing.set(QStringLiteral("tipo"), QStringLiteral("digitando"));
    act(times.typingMs, "enviarToOperador", "mensagem", typing);

    Value answer = conversation.deepCopy();
    const qint64 at = now();
    answer.set(QStringLiteral("tipo"), QStringLiteral("mensagem"));
    // The text as it came, so still escaped as the wire keeps it.
    answer.set(QStringLiteral("mensagem"), QStringLiteral("Recebi: \u201C%1\u201D").arg(message[u"mensagem"].toText()));
    answer.set(QStringLiteral("dataenviouflex"), at);
    answer.set(QStringLiteral("idmensagem"), QStringLiteral("%1_%2_%3_flex")
                                                 .arg(at)
                                                 .arg(colleague->codusuario())
                                                 .arg(++m_scriptedCount));
    act(times.answerMs, "enviarToOperador", "mensagem", answer);
}

// --- Sending ---

QByteArray TestChatServer::envelope(const Value &object)
{
    const platform::Result<QByteArray> xml = ChatEnvelope::objectToXml(object);
    if (!xml)
        return QByteArray();
    QByteArray text = xml.value();
    if (std::exchange(m_damage, false)) {
        const qsizetype start = text.indexOf("<objeto>") + 8;
        if (start >= 8 && start + 4 <= text.size())
            text.replace(start, 4, "*%*%");
    }
    return text;
}

void TestChatServer::send(ChatSession *session, const Value &object)
{
    if (!session)
        return;
    if (session->scripted) {
        session->sent.push_back(object);
        script(session, object);
        return;
    }
    const QByteArray text = envelope(object);
    if (text.isEmpty())
        return;
    session->sent.push_back(object);
    if (m_glue > 0 && !session->http) {
        if (m_gluedFor && m_gluedFor != session) {
            write(m_gluedFor, std::exchange(m_glued, QByteArray()));
        }
        m_gluedFor = session;
        m_glued += text;
        if (--m_glue == 0) {
            write(session, std::exchange(m_glued, QByteArray()));
            m_gluedFor = nullptr;
        }
        return;
    }
    write(session, text);
}

void TestChatServer::sendRaw(ChatSession *session, const QByteArray &bytes)
{
    if (session)
        write(session, bytes);
}

} // namespace testutil
