#include "platform/wire/RemotingConnection.h"

#include "platform/wire/RemotingPacket.h"
#include "platform/wire/Settings.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace platform {

namespace {

Value statusEvent(const char *code, const QString &description)
{
    return Value::record({{"level", "error"}, {"code", code}, {"description", description}});
}

// The largest answer read: the envelope inside can inflate to no more than the cap, and deflate's worst case
// adds a few bytes per 16 KiB; the rest is room for the packet's framing.
qint64 answerLimit()
{
    const qint64 cap = settings::inflateCap();
    return cap + cap / 1024 + 65536;
}

// The body of a call, readable once. The network manager sends a POST again when the server drops the connection
// before its answer begins; a method that wrote something would then run twice. Once its body has been read this
// device cannot be rewound, so the manager fails the call instead of sending it again.
class OneShotBody : public QIODevice
{
public:
    OneShotBody(QByteArray data, QObject *parent)
        : QIODevice(parent)
        , m_data(std::move(data))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    qint64 size() const override { return m_data.size(); }
    bool seek(qint64 position) override
    {
        if (m_read && position != pos())
            return false;
        return QIODevice::seek(position);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = qMin(maxSize, m_data.size() - pos());
        if (count <= 0)
            return maxSize > 0 ? -1 : 0;
        memcpy(data, m_data.constData() + pos(), size_t(count));
        m_read = true;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    bool m_read = false;
};

} // namespace

RemotingConnection::RemotingConnection(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RemotingConnection::onTimeout);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &RemotingConnection::onDeadline);
    m_deferred.setSingleShot(true);
    m_deferred.setInterval(0);
    connect(&m_deferred, &QTimer::timeout, this, [this] {
        const Value event = std::exchange(m_deferredEvent, Value());
        emit status(event);
    });
}

RemotingConnection::~RemotingConnection()
{
    drop(Release::Now);
}

void RemotingConnection::open(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const bool usable = url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1StringView("http") || url.scheme() == QLatin1StringView("https"));
    m_url = usable ? url : QUrl();
}

void RemotingConnection::call(const QString &target, std::vector<Value> arguments)
{
    if (calling()) {
        failLater(QStringLiteral("a call is already running on this connection"));
        return;
    }
    if (!isOpen()) {
        failLater(QStringLiteral("the connection has no valid http or https gateway address"));
        return;
    }
    const Result<QByteArray> packet
        = RemotingPacket::writeCalls({RemotingMessage{target, responseUri(), Value::list(std::move(arguments))}});
    if (!packet) {
        failLater(QStringLiteral("the call cannot be written: %1").arg(packet.errorMessage()));
        return;
    }

    QNetworkRequest request(m_url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(ContentType));
    // One socket per call: the server is asked to close it, and the manager that holds it goes with the call.
    request.setRawHeader("Connection", "close");
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

    m_body.clear();
    m_bodyLimit = answerLimit();
    m_timeoutMs = settings::transferTimeoutMs();
    m_deadlineMs = settings::callDeadlineMs();
    QNetworkAccessManager *manager = m_network.get();
    if (!manager)
        manager = m_manager = new QNetworkAccessManager;
    auto *body = new OneShotBody(packet.value(), nullptr);
    m_reply = manager->post(request, body);
    body->setParent(m_reply);
    connect(m_reply, &QNetworkReply::readyRead, this, &RemotingConnection::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &RemotingConnection::onFinished);
    const auto moved = [this] {
        m_timer.start(m_timeoutMs);
    };
    connect(m_reply, &QNetworkReply::uploadProgress, this, moved);
    connect(m_reply, &QNetworkReply::downloadProgress, this, moved);
    m_timer.start(m_timeoutMs);
    m_deadline.start(m_deadlineMs);
}

void RemotingConnection::close()
{
    m_deferred.stop();
    m_deferredEvent = Value();
    drop(Release::Now);
    m_url = QUrl();
}

void RemotingConnection::failLater(const QString &description)
{
    // Only the first reason is told: the call it belongs to ends once.
    if (!m_deferred.isActive())
        m_deferredEvent = statusEvent(CallFailed, description);
    m_deferred.start();
}

void RemotingConnection::drop(Release release)
{
    m_timer.stop();
    m_deadline.stop();
    m_body.clear();
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    QNetworkAccessManager *manager = std::exchange(m_manager, nullptr);
    if (!reply)
        return;
    reply->disconnect(this);
    if (reply->isRunning())
        reply->abort();
    // Deleting this call's own manager drops its cached sockets, and the reply, its child, goes with it. A shared
    // manager caches none: every call asked the server to close its socket.
    QObject *own = manager ? static_cast<QObject *>(manager) : reply;
    if (release == Release::Now)
        delete own;
    else
        own->deleteLater();
}

void RemotingConnection::onReadyRead()
{
    m_body += m_reply->readAll();
    if (m_body.size() > m_bodyLimit) {
        const qint64 limit = m_bodyLimit;
        drop(Release::Later);
        emit status(statusEvent(CallFailed, QStringLiteral("the answer is larger than %1 bytes").arg(limit)));
    }
}

void RemotingConnection::onTimeout()
{
    const int ms = m_timeoutMs;
    drop(Release::Now);
    emit status(statusEvent(CallFailed, QStringLiteral("no answer from the gateway within %1 ms").arg(ms)));
}

void RemotingConnection::onDeadline()
{
    const int ms = m_deadlineMs;
    drop(Release::Now);
    emit status(statusEvent(CallFailed, QStringLiteral("the gateway's answer did not end within %1 ms").arg(ms)));
}

void RemotingConnection::onFinished()
{
    QNetworkReply *reply = m_reply;
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    const QVariant httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    QByteArray body = std::move(m_body);
    body += reply->readAll();
    const bool tooLarge = body.size() > m_bodyLimit;
    drop(Release::Later);

    // Nothing below touches a member: a receiver may delete this connection.
    if (error == QNetworkReply::SslHandshakeFailedError) {
        emit securityError(Value::record({{"type", "securityError"}, {"text", errorText}}));
        return;
    }
    if (httpStatus.isValid() && httpStatus.toInt() != 200) {
        emit status(statusEvent(CallFailed, QStringLiteral("HTTP: Status %1").arg(httpStatus.toInt())));
        return;
    }
    if (error != QNetworkReply::NoError) {
        emit status(statusEvent(CallFailed, errorText));
        return;
    }
    if (tooLarge) {
        emit status(statusEvent(CallFailed, QStringLiteral("the answer is too large")));
        return;
    }
    answer(body);
}

void RemotingConnection::answer(const QByteArray &bytes)
{
    const Result<RemotingPacket> packet = RemotingPacket::read(bytes);
    if (!packet) {
        emit status(statusEvent(BadVersion, packet.errorMessage()));
        return;
    }
    const QString onResult = responseUri() + QStringLiteral("/onResult");
    const QString onStatus = responseUri() + QStringLiteral("/onStatus");
    for (const RemotingMessage &message : packet.value().messages) {
        if (message.target == onResult) {
            emit result(message.body);
            return;
        }
        if (message.target == onStatus) {
            emit fault(message.body);
            return;
        }
    }
    emit status(statusEvent(BadVersion, QStringLiteral("the answer holds no reply to the call")));
}

} // namespace platform
