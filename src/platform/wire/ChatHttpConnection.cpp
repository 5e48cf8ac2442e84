#include "platform/wire/ChatHttpConnection.h"

#include "platform/wire/Settings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace platform {

ChatHttpConnection::ChatHttpConnection(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_transferTimeoutMs(settings::transferTimeoutMs())
{ }

ChatHttpConnection::~ChatHttpConnection() = default;

void ChatHttpConnection::setAddress(const QString &host, quint16 port)
{
    m_url = QUrl();
    m_url.setScheme(QStringLiteral("http"));
    m_url.setHost(host);
    m_url.setPort(port);
    m_url.setPath(QLatin1StringView(Path));
}

void ChatHttpConnection::post(const QByteArray &body)
{
    QNetworkRequest request(m_url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml; charset=utf-8"));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    if (m_transferTimeoutMs > 0)
        request.setTransferTimeout(m_transferTimeoutMs);

    QNetworkReply *reply = m_network->post(request, body);
    ++m_running;
    const quint64 generation = m_generation;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > MaxReplyBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation] { finished(reply, generation); });
}

void ChatHttpConnection::close()
{
    // The requests go on to the server; their replies are dropped when they come.
    ++m_generation;
    m_running = 0;
}

void ChatHttpConnection::finished(QNetworkReply *reply, quint64 generation)
{
    reply->deleteLater();
    if (generation != m_generation)
        return;
    --m_running;

    const QNetworkReply::NetworkError error = reply->error();
    const QByteArray body = error == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    switch (error) {
    case QNetworkReply::NoError:
        if (body.size() > MaxReplyBytes) {
            emit failed(Failure::NetworkError, QStringLiteral("the reply is larger than %1 bytes").arg(MaxReplyBytes));
            return;
        }
        if (const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            status < 200 || status >= 300) {
            emit failed(Failure::NetworkError, QStringLiteral("HTTP status %1").arg(status));
            return;
        }
        emit replied(body);
        return;
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        emit failed(Failure::SecurityError, reply->errorString());
        return;
    case QNetworkReply::OperationCanceledError:
        emit failed(Failure::NetworkError,
                    QStringLiteral("the reply is larger than %1 bytes, or the request timed out").arg(MaxReplyBytes));
        return;
    default:
        emit failed(Failure::NetworkError, reply->errorString());
        return;
    }
}

} // namespace platform
