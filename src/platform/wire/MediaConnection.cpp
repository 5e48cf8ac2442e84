#include "platform/wire/MediaConnection.h"

#include "platform/wire/Settings.h"
#include "platform/wire/RtmpSocketTransport.h"
#include "platform/wire/RtmptTransport.h"

namespace platform {

namespace {

constexpr quint64 ConnectTransaction = 1;

bool isTunnel(const QUrl &url)
{
    return url.scheme().compare(QLatin1StringView("rtmpt"), Qt::CaseInsensitive) == 0;
}

bool isMediaAddress(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty()
        && (isTunnel(url) || url.scheme().compare(QLatin1StringView("rtmp"), Qt::CaseInsensitive) == 0);
}

} // namespace

MediaConnection::MediaConnection(QObject *parent)
    : QObject(parent)
    , m_connectTimeoutMs(settings::transferTimeoutMs())
{
    m_connectTimer.setSingleShot(true);
    connect(&m_connectTimer, &QTimer::timeout, this, [this] {
        finish(Status::Failed, QStringLiteral("the server did not answer within %1 ms").arg(m_connectTimeoutMs));
    });
    m_session.onCommand = [this](RtmpCommand &&command, const RtmpMessage &message) {
        return onCommand(std::move(command), message);
    };
}

MediaConnection::~MediaConnection()
{
    drop();
}

Value MediaConnection::defaultCommandObject(const QUrl &url)
{
    QString app = url.path(QUrl::FullyEncoded);
    while (app.startsWith(u'/'))
        app.remove(0, 1);
    if (url.hasQuery())
        app += u'?' + url.query(QUrl::FullyEncoded);
    QUrl tcUrl = url;
    tcUrl.setUserInfo(QString());
    tcUrl.setFragment(QString());
    return Value::record({
        {QStringLiteral("app"), app},
        {QStringLiteral("flashVer"), "LNX 11,2,202,635"},
        {QStringLiteral("tcUrl"), tcUrl.toString(QUrl::FullyEncoded)},
        {QStringLiteral("fpad"), false},
        {QStringLiteral("capabilities"), 15},
        {QStringLiteral("audioCodecs"), 0},
        {QStringLiteral("videoCodecs"), 0},
        {QStringLiteral("videoFunction"), 0},
        {QStringLiteral("objectEncoding"), 0},
    });
}

Value MediaConnection::info(const char *level, const char *code, const QString &description) const
{
    return Value::record({{QStringLiteral("level"), level},
                          {QStringLiteral("code"), code},
                          {QStringLiteral("description"), description}});
}

void MediaConnection::connectTo(const QUrl &url, std::vector<Value> arguments, const Value &commandObject)
{
    drop();
    ++m_attempt;
    m_error.clear();
    m_url = url;
    m_arguments = std::move(arguments);
    m_commandObject = defaultCommandObject(url);
    for (const Member &m : commandObject.members())
        m_commandObject.set(m.key, m.value);
    m_state = State::Connecting;
    if (!isMediaAddress(url)) {
        finish(Status::Failed, QStringLiteral("not an rtmp or rtmpt address"));
        return;
    }

    m_session.reset();
    m_session.setLimits(m_limits);
    m_nextTransaction = 2;
    if (isTunnel(url)) {
        auto *tunnel = new RtmptTransport(this);
        tunnel->setPollUnitMs(m_pollUnitMs);
        tunnel->setRequestTimeoutMs(m_connectTimeoutMs);
        tunnel->setReplyLimit(qint64(m_limits.maxBuffered) + 64 * 1024);
        m_transport = tunnel;
    } else {
        m_transport = new RtmpSocketTransport(this);
    }
    connect(m_transport, &MediaTransport::opened, this, &MediaConnection::onOpened);
    connect(m_transport, &MediaTransport::received, this, &MediaConnection::onReceived);
    connect(m_transport, &MediaTransport::ended, this, [this](MediaTransport::End end, const QString &reason) {
        // Once the connection stood, whatever ends it ends it as Closed.
        if (m_state == State::Connected)
            finish(Status::Closed, reason);
        else
            finish(end == MediaTransport::End::SecurityError ? Status::SecurityError : Status::Failed, reason);
    });
    m_connectTimer.start(m_connectTimeoutMs);
    m_transport->open(url.host(), quint16(url.port(isTunnel(url) ? RtmptPort : RtmpPort)));
}

void MediaConnection::onOpened()
{
    m_handshake = std::make_unique<RtmpHandshake>(RtmpHandshake::Role::Client);
    m_transport->write(m_handshake->start());
}

void MediaConnection::onReceived(const QByteArray &bytes)
{
    if (m_state == State::Idle || !m_handshake)
        return;
    QByteArrayView rest(bytes);
    if (!m_handshake->done()) {
        QByteArray answer;
        const qsizetype used = m_handshake->feed(rest, answer);
        if (used < 0) {
            finish(Status::Failed, m_handshake->error());
            return;
        }
        if (!answer.isEmpty())
            m_transport->write(answer);
        if (!m_handshake->done())
            return;
        rest = rest.sliced(used);
        if (m_chunkSize != rtmp::DefaultChunkSize)
            m_session.setChunkSize(m_chunkSize);
        RtmpCommand connectCommand{QStringLiteral("connect"), double(ConnectTransaction), m_commandObject, m_arguments};
        if (const platform::Status sent = m_session.sendCommand(connectCommand); !sent) {
            finish(Status::Failed, sent.errorMessage());
            return;
        }
        flush();
    }
    if (rest.isEmpty())
        return;
    const QPointer<MediaConnection> self(this);
    const quint64 attempt = m_attempt;
    const bool read = m_session.receive(rest);
    if (!self || attempt != m_attempt || m_state == State::Idle)
        return;
    if (!read && m_session.failed()) {
        finish(m_state == State::Connected ? Status::Closed : Status::Failed, m_session.error());
        return;
    }
    flush();
}

bool MediaConnection::onCommand(RtmpCommand &&command, const RtmpMessage &)
{
    const bool answer = command.name == QLatin1StringView("_result") || command.name == QLatin1StringView("_error");
    if (!answer) {
        dispatch(command);
        return true;
    }
    const double id = command.transactionId;
    if (m_state == State::Connecting && id == double(ConnectTransaction)) {
        answerConnect(command);
        return true;
    }
    if (!(id >= 1 && id < 9007199254740992.0))
        return true;
    const auto it = m_pending.find(quint64(id));
    if (it == m_pending.end())
        return true;
    const Pending pending = std::move(it->second);
    m_pending.erase(it);
    if (pending.bound && !pending.context)
        return true;
    const Value value = command.arguments.empty() ? Value() : command.arguments.front();
    const Responder &responder = command.name == QLatin1StringView("_result") ? pending.onResult : pending.onFault;
    if (responder)
        responder(value);
    return true;
}

void MediaConnection::answerConnect(const RtmpCommand &command)
{
    const Value serverInfo = command.arguments.empty() ? Value() : command.arguments.front();
    if (command.name == QLatin1StringView("_error")) {
        Value rejected = serverInfo.isRecord()
            ? serverInfo
            : info("error", ConnectRejected, QStringLiteral("the server refused the connection"));
        if (!rejected.has(u"code"))
            rejected.set(QStringLiteral("code"), ConnectRejected);
        finish(Status::Rejected, QStringLiteral("the server refused the connection"), rejected);
        return;
    }
    m_connectTimer.stop();
    m_state = State::Connected;
    emit status(Status::Connected,
                serverInfo.isRecord() ? serverInfo : info("status", ConnectSuccess, QStringLiteral("connected")));
}

void MediaConnection::dispatch(const RtmpCommand &command)
{
    const auto it = m_handlers.constFind(command.name);
    const bool handled = it != m_handlers.constEnd() && (!it->bound || it->context);
    const quint64 attempt = m_attempt;
    Value result;
    if (handled) {
        const Handler handler = it->handler; // the handler may replace or remove itself
        result = handler(command.arguments);
        if (attempt != m_attempt || m_state == State::Idle)
            return;
    }
    if (command.transactionId == 0)
        return;
    RtmpCommand answer;
    answer.transactionId = command.transactionId;
    if (handled) {
        answer.name = QStringLiteral("_result");
        answer.arguments.push_back(result);
    } else {
        answer.name = QStringLiteral("_error");
        answer.arguments.push_back(
            info("error", CallFailed, QStringLiteral("Method not found (%1).").arg(command.name)));
    }
    if (!m_session.sendCommand(answer).ok() && handled) {
        answer.arguments = {Value::null()}; // the handler's answer cannot travel in AMF0
        (void)m_session.sendCommand(answer);
    }
}

bool MediaConnection::call(const QString &method, std::vector<Value> arguments, QObject *context, Responder onResult,
                           Responder onFault)
{
    if (m_state != State::Connected)
        return false;
    const bool answered = onResult || onFault;
    RtmpCommand command{method, answered ? double(m_nextTransaction) : 0.0, Value::null(), std::move(arguments)};
    if (!m_session.sendCommand(command).ok())
        return false;
    if (answered)
        m_pending.emplace(m_nextTransaction++,
                          Pending{context, context != nullptr, std::move(onResult), std::move(onFault)});
    flush();
    return true;
}

void MediaConnection::setHandler(const QString &method, QObject *context, Handler handler)
{
    m_handlers.insert(method, Entry{context, context != nullptr, std::move(handler)});
}

void MediaConnection::removeHandler(const QString &method)
{
    m_handlers.remove(method);
}

void MediaConnection::close()
{
    finish(Status::Closed, QString());
}

void MediaConnection::flush()
{
    if (m_transport && m_session.hasOutput())
        m_transport->write(m_session.takeOutput());
}

void MediaConnection::finish(Status how, QString reason, const Value &given)
{
    if (m_state == State::Idle)
        return;
    m_error = reason;
    drop();
    Value event = given;
    if (!event.isRecord()) {
        switch (how) {
        case Status::Closed:
            event = info("status", ConnectClosed, reason.isEmpty() ? QStringLiteral("closed") : reason);
            break;
        case Status::SecurityError:
            event = info("error", "SecurityError", reason);
            break;
        default:
            event = info("error", ConnectFailed, reason);
            break;
        }
    }
    const quint64 attempt = m_attempt;
    QMetaObject::invokeMethod(
        this,
        [this, how, event, attempt] {
            if (attempt == m_attempt)
                emit status(how, event);
        },
        Qt::QueuedConnection);
}

void MediaConnection::drop()
{
    m_state = State::Idle;
    m_connectTimer.stop();
    if (MediaTransport *transport = std::exchange(m_transport, nullptr)) {
        transport->disconnect(this);
        transport->close();
        transport->deleteLater();
    }
    m_handshake.reset();
    m_session.reset();
    m_pending.clear();
}

} // namespace platform
