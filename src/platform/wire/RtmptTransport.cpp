#include "platform/wire/RtmptTransport.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <vector>

namespace platform {

namespace {

constexpr qsizetype MaxSessionIdLength = 128;
// How long the requests that end a session may take, the transport being gone by then.
constexpr int ClosingTimeoutMs = 2000;

bool isTokenChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
        || c == '.';
}

QNetworkRequest tunnelRequest(const QUrl &base, const QString &path, int timeoutMs)
{
    QUrl url = base;
    url.setPath(path);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(RtmptTransport::ContentType));
    request.setRawHeader("Cache-Control", "no-cache");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    return request;
}

struct ClosingStep
{
    QString path;
    QByteArray body;
};

// Runs `then` once `reply` is over, its answer dropped as it comes and cut off after a moment, whatever the server
// sends.
void whenOver(QNetworkReply *reply, QNetworkAccessManager *manager, std::function<void()> then)
{
    if (reply->isFinished()) {
        reply->deleteLater();
        then();
        return;
    }
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] { reply->skip(reply->bytesAvailable()); });
    QTimer::singleShot(ClosingTimeoutMs, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, manager, [reply, then = std::move(then)] {
        reply->deleteLater();
        then();
    });
}

// The managers that still end the sessions of transports gone. Whatever of theirs is left when the application
// ends is ended with it, while the application still stands: past that point no event loop runs, and requests
// still under way, with what the network's worker thread holds for them, would never be let go.
std::vector<QPointer<QNetworkAccessManager>> &closingManagers()
{
    static std::vector<QPointer<QNetworkAccessManager>> managers;
    return managers;
}

void endClosings()
{
    for (const QPointer<QNetworkAccessManager> &manager : std::exchange(closingManagers(), {})) {
        if (!manager)
            continue;
        for (QNetworkReply *reply : manager->findChildren<QNetworkReply *>()) {
            // An aborted step must not post the next one.
            QObject::disconnect(reply, nullptr, manager, nullptr);
            reply->abort();
        }
        delete manager.data();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Keeps `manager` past its transport, until its closing steps are over or the application ends.
void keepClosing(QNetworkAccessManager *manager)
{
    static const bool ended = [] {
        qAddPostRoutine(endClosings);
        return true;
    }();
    Q_UNUSED(ended);
    std::vector<QPointer<QNetworkAccessManager>> &managers = closingManagers();
    std::erase_if(managers, [](const QPointer<QNetworkAccessManager> &m) { return m.isNull(); });
    managers.emplace_back(manager);
    manager->setParent(QCoreApplication::instance());
}

// Posts the steps one after another, each once the one before it is over, then lets the manager go.
void postInTurn(QNetworkAccessManager *manager, const QUrl &base, std::vector<ClosingStep> steps, size_t next)
{
    if (next == steps.size()) {
        manager->deleteLater();
        return;
    }
    QNetworkReply *reply = manager->post(tunnelRequest(base, steps[next].path, ClosingTimeoutMs), steps[next].body);
    whenOver(reply, manager, [manager, base, steps = std::move(steps), next]() mutable {
        postInTurn(manager, base, std::move(steps), next + 1);
    });
}

} // namespace

Result<QString> RtmptTransport::parseOpenReply(QByteArrayView body)
{
    QByteArrayView id = body;
    if (id.endsWith('\n'))
        id.chop(1);
    if (id.endsWith('\r'))
        id.chop(1);
    if (id.isEmpty() || id.size() > MaxSessionIdLength || id == "." || id == ".."
        || !std::all_of(id.begin(), id.end(), isTokenChar))
        return Result<QString>::failure(QStringLiteral("the tunnel's open answer is not a session id"));
    return QString::fromLatin1(id);
}

Result<RtmptTransport::PollReply> RtmptTransport::parsePollReply(QByteArrayView body)
{
    if (body.isEmpty())
        return Result<PollReply>::failure(QStringLiteral("a tunnel answer without its interval byte"));
    return PollReply{quint8(body[0]), body.sliced(1)};
}

RtmptTransport::RtmptTransport(QObject *parent)
    : MediaTransport(parent)
{
    m_poll.setSingleShot(true);
    connect(&m_poll, &QTimer::timeout, this, &RtmptTransport::pump);
}

RtmptTransport::~RtmptTransport()
{
    close();
}

QNetworkReply *RtmptTransport::post(const QString &path, const QByteArray &body)
{
    return m_manager->post(tunnelRequest(m_base, path, m_timeoutMs), body);
}

void RtmptTransport::open(const QString &host, quint16 port)
{
    close();
    m_base = QUrl();
    m_base.setScheme(QStringLiteral("http"));
    m_base.setHost(host);
    m_base.setPort(port);
    m_manager = new QNetworkAccessManager(this);
    m_sequence = 0;
    m_interval = 1;
    m_request = Request::Open;
    m_body.clear();
    m_reply = post(QStringLiteral("/open/1"), QByteArray(1, '\0'));
    connect(m_reply, &QNetworkReply::readyRead, this, &RtmptTransport::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &RtmptTransport::onFinished);
}

void RtmptTransport::write(const QByteArray &bytes)
{
    if (!m_manager)
        return;
    m_queue += bytes;
    if (!m_session.isEmpty() && !m_reply) {
        m_poll.stop();
        pump();
    }
}

void RtmptTransport::pump()
{
    if (!m_manager || m_reply || m_session.isEmpty())
        return;
    const bool sending = !m_queue.isEmpty();
    if (!sending && m_poll.isActive())
        return;
    m_request = sending ? Request::Send : Request::Idle;
    const QString path
        = QStringLiteral("/%1/%2/%3").arg(QLatin1StringView(sending ? "send" : "idle"), m_session).arg(++m_sequence);
    m_body.clear();
    m_reply = post(path, sending ? std::exchange(m_queue, QByteArray()) : QByteArray(1, '\0'));
    connect(m_reply, &QNetworkReply::readyRead, this, &RtmptTransport::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &RtmptTransport::onFinished);
}

void RtmptTransport::onReadyRead()
{
    if (!m_reply)
        return;
    m_body += m_reply->readAll();
    if (m_body.size() > m_replyLimit)
        end(End::ProtocolError, QStringLiteral("a tunnel answer of more than %1 bytes").arg(m_replyLimit));
}

void RtmptTransport::onFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != m_reply)
        return;
    m_reply = nullptr;
    reply->deleteLater();
    m_body += reply->readAll();
    const Request request = std::exchange(m_request, Request::None);
    const int httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || httpStatus != 200) {
        switch (reply->error()) {
        case QNetworkReply::AuthenticationRequiredError:
        case QNetworkReply::ProxyAuthenticationRequiredError:
        case QNetworkReply::ContentAccessDenied:
        case QNetworkReply::SslHandshakeFailedError:
            end(End::SecurityError, reply->errorString());
            return;
        case QNetworkReply::ContentNotFoundError:
            if (request != Request::Open) {
                end(End::ClosedByPeer, QStringLiteral("the server ended the tunnel's session"));
                return;
            }
            break;
        case QNetworkReply::NoError:
            end(End::ProtocolError, QStringLiteral("the tunnel answered with HTTP status %1").arg(httpStatus));
            return;
        default:
            break;
        }
        end(End::NetworkError, reply->errorString());
        return;
    }
    if (m_body.size() > m_replyLimit) {
        end(End::ProtocolError, QStringLiteral("a tunnel answer of more than %1 bytes").arg(m_replyLimit));
        return;
    }
    const QByteArray body = std::exchange(m_body, QByteArray());

    if (request == Request::Open) {
        auto session = parseOpenReply(body);
        if (!session) {
            end(End::ProtocolError, session.errorMessage());
            return;
        }
        m_session = session.value();
        QPointer<RtmptTransport> self(this);
        emit opened();
        if (self)
            pump();
        return;
    }

    auto answer = parsePollReply(body);
    if (!answer) {
        end(End::ProtocolError, answer.errorMessage());
        return;
    }
    m_interval = qMax(1, int(answer.value().interval));
    if (!answer.value().data.isEmpty()) {
        QPointer<RtmptTransport> self(this);
        emit received(answer.value().data.toByteArray());
        if (!self || !m_manager)
            return;
    }
    if (m_reply)
        return; // a write from within received() already sent the next request
    if (!m_queue.isEmpty())
        pump();
    else
        m_poll.start(pollDelayMs());
}

void RtmptTransport::end(End how, const QString &reason)
{
    if (!m_manager)
        return;
    close();
    emit ended(how, reason);
}

void RtmptTransport::close()
{
    m_poll.stop();
    if (!m_manager)
        return;
    QNetworkAccessManager *manager = std::exchange(m_manager, nullptr);
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    // A send whose answer has not begun may still be on its way to the server, and is let finish.
    const bool sending = std::exchange(m_request, Request::None) == Request::Send && reply
        && !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (reply)
        reply->disconnect(this);
    const QByteArray queued = std::exchange(m_queue, QByteArray());
    m_body.clear();
    if (reply && (!sending || m_session.isEmpty())) {
        reply->abort();
        reply->deleteLater();
        reply = nullptr;
    }
    if (m_session.isEmpty()) {
        manager->deleteLater();
        return;
    }
    // What was written still goes out: the send under way first, then the bytes still waiting, then the server hears
    // that the session is over. The answers are not awaited: the manager lives on until they come, or a moment,
    // apart from this transport, which may be going away.
    std::vector<ClosingStep> steps;
    if (!queued.isEmpty())
        steps.push_back({QStringLiteral("/send/%1/%2").arg(m_session).arg(++m_sequence), queued});
    steps.push_back({QStringLiteral("/close/%1/%2").arg(m_session).arg(++m_sequence), QByteArray(1, '\0')});
    m_session.clear();
    keepClosing(manager);
    if (reply) {
        whenOver(reply, manager, [manager, base = m_base, steps = std::move(steps)]() mutable {
            postInTurn(manager, base, std::move(steps), 0);
        });
    } else {
        postInTurn(manager, m_base, std::move(steps), 0);
    }
}

} // namespace platform
