#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

// The socket chat's HTTP way: each exchange is one POST of a text to "/http-bind" on the chat host, and the reply's
// body is what the server has for the client. post() returns at once; every request ends in exactly one replied()
// or failed(), never from inside a call, unless close() comes first.
//
// close() ends the connection's generation: requests already made still reach the server, but nothing of their
// replies is emitted any more.
class ChatHttpConnection : public QObject
{
    Q_OBJECT

public:
    enum class Failure {
        NetworkError, // refused, reset, timed out, an HTTP error status, a reply past the size limit
        SecurityError, // the platform, a proxy or the server refused access (TLS, 401, 403, 407)
    };
    Q_ENUM(Failure)

    // A reply body larger than this fails: chat objects are small, and a poll gathers a few of them.
    static constexpr qsizetype MaxReplyBytes = 8 * 1024 * 1024;
    static constexpr const char *Path = "/http-bind";

    explicit ChatHttpConnection(QObject *parent = nullptr);
    ~ChatHttpConnection() override;

    // http://host:port/http-bind
    void setAddress(const QString &host, quint16 port);
    QUrl url() const { return m_url; }
    // The time a request may go without a byte moving before it fails; 0 for none.
    void setTransferTimeoutMs(int ms) { m_transferTimeoutMs = ms; }

    void post(const QByteArray &body);
    // Requests under way whose replies will still be emitted.
    int running() const { return m_running; }
    void close();

signals:
    void replied(const QByteArray &body);
    void failed(platform::ChatHttpConnection::Failure failure, const QString &reason);

private:
    void finished(QNetworkReply *reply, quint64 generation);

    QNetworkAccessManager *m_network;
    QUrl m_url;
    int m_transferTimeoutMs;
    quint64 m_generation = 0;
    int m_running = 0;
};

} // namespace platform
