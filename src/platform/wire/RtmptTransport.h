#pragma once

#include "platform/wire/Result.h"
#include "platform/wire/MediaTransport.h"

#include <QByteArrayView>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

// The media-server protocol tunnelled through HTTP: POST /open/1 gives a session id, then each POST
// /send/<id>/<n> carries what the client has to send and /idle/<id>/<n> asks for what the server has, n counting
// the requests; POST /close/<id>/<n> ends the session, after a last /send of the bytes still waiting. Every answer
// begins with an interval byte, the server's wish for how long the client waits before its next poll when it has
// nothing to send, in units of pollUnitMs. One request is under way at a time, so bytes keep their order both ways;
// bytes written while a request runs go with the next one, at once when the answer is in.
//
// An answer that is not 200, has no interval byte, is past the size limit, or an /open answer that is not a plain
// session id ends the transport; 401, 403 and 407 end it as a security error, a 404 once the session stands as
// closed by the server.
class RtmptTransport : public MediaTransport
{
    Q_OBJECT

public:
    static constexpr const char *ContentType = "application/x-fcs";
    static constexpr int DefaultPollUnitMs = 15;

    struct PollReply
    {
        quint8 interval = 1;
        QByteArrayView data;
    };
    // The session id of an /open answer: a short token of letters, digits, '-', '_' and '.', before an optional
    // line break. Anything else is refused, since the id becomes part of every later request's path.
    static Result<QString> parseOpenReply(QByteArrayView body);
    // The interval byte and the bytes of a /send or /idle answer.
    static Result<PollReply> parsePollReply(QByteArrayView body);

    explicit RtmptTransport(QObject *parent = nullptr);
    ~RtmptTransport() override;

    void setPollUnitMs(int ms) { m_pollUnitMs = qMax(1, ms); }
    void setRequestTimeoutMs(int ms) { m_timeoutMs = ms; }
    void setReplyLimit(qint64 bytes) { m_replyLimit = bytes; }

    void open(const QString &host, quint16 port) override;
    void write(const QByteArray &bytes) override;
    void close() override;

    // The poll delay the server asked for last, in ms.
    int pollDelayMs() const { return m_interval * m_pollUnitMs; }

private:
    enum class Request { None, Open, Send, Idle };

    QNetworkReply *post(const QString &path, const QByteArray &body);
    void pump();
    void onReadyRead();
    void onFinished();
    void end(End end, const QString &reason);

    QNetworkAccessManager *m_manager = nullptr;
    QNetworkReply *m_reply = nullptr;
    Request m_request = Request::None;
    QByteArray m_body;
    QUrl m_base;
    QString m_session;
    quint64 m_sequence = 0;
    QByteArray m_queue;
    QTimer m_poll;
    int m_interval = 1;
    int m_pollUnitMs = DefaultPollUnitMs;
    int m_timeoutMs = 60000;
    qint64 m_replyLimit = 16 << 20;
};

} // namespace platform
