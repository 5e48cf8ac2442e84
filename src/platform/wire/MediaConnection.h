#pragma once

#include "platform/wire/Value.h"
#include "platform/wire/RtmpChunkReader.h"
#include "platform/wire/RtmpHandshake.h"
#include "platform/wire/RtmpSession.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class MediaTransport;

// A client connection to a media server, over RTMP (rtmp://host[:port]/app..., port 1935 by default) or over
// RTMPT, the same tunnelled through HTTP (rtmpt://host[:port]/app..., port 80), with remote calls both ways in
// AMF0. It runs on the event loop: every operation returns at once, and what happens later comes through the
// status signal, the responders and the server call handlers, never from inside the call that caused it.
//
// Each connectTo() ends in exactly one final status: Failed (the server could not be reached, did not answer in
// time, or spoke something else), Rejected (the server refused the connect command), SecurityError (the platform
// or the server refused access to the attempt: a socket the system does not permit, proxy or HTTP authorisation,
// HTTP 403), or Closed; Connected comes first when the server accepted, and Closed then follows whenever the
// connection ends: by close(), by the server, by the network, by a refusal of the tunnel's later requests, or by
// bytes that break the protocol (a chunk size of 0 or past 31 bits, an oversized message, an unknown message type,
// damaged AMF0), which also set errorString(). A new connectTo() drops the attempt or connection before it without
// a status.
//
// Handlers, responders and the Connected status run from within the connection's reading of the server's bytes:
// they may close it or connect it again, but must not delete it (deleteLater() it instead).
//
// The info record of a status is {level, code, description}, with the codes the protocol's servers use
// ("NetConnection.Connect.Success", ".Failed", ".Rejected", ".Closed"); Connected and Rejected carry the server's
// own information object. Nothing here logs: connect arguments may hold keys.
class MediaConnection : public QObject
{
    Q_OBJECT

public:
    enum class Status { Connected, Failed, Rejected, Closed, SecurityError };
    Q_ENUM(Status)

    static constexpr quint16 RtmpPort = 1935;
    static constexpr quint16 RtmptPort = 80;
    static constexpr const char *ConnectSuccess = "NetConnection.Connect.Success";
    static constexpr const char *ConnectFailed = "NetConnection.Connect.Failed";
    static constexpr const char *ConnectRejected = "NetConnection.Connect.Rejected";
    static constexpr const char *ConnectClosed = "NetConnection.Connect.Closed";
    static constexpr const char *CallFailed = "NetConnection.Call.Failed";

    // The answer to a call: its result, or its fault (the server's error object).
    using Responder = std::function<void(const Value &answer)>;
    // A server call: its arguments, whatever their number; what it returns answers a call that waits for one.
    using Handler = std::function<Value(const std::vector<Value> &arguments)>;

    explicit MediaConnection(QObject *parent = nullptr);
    ~MediaConnection() override;

    // Connects and sends the connect command: its command object holds app, flashVer, tcUrl, objectEncoding 0
    // and the usual capability fields, with the members of `commandObject` added or put in their place; the
    // arguments follow it.
    void connectTo(const QUrl &url, std::vector<Value> arguments = {}, const Value &commandObject = Value());
    bool isConnected() const { return m_state == State::Connected; }
    bool isConnecting() const { return m_state == State::Connecting; }
    QUrl url() const { return m_url; }
    // Why the last connection failed or closed on its own: a short text without any argument's content.
    QString errorString() const { return m_error; }

    // Calls `method` with `arguments`. With a responder, the server's answer goes to onResult or onFault, bound to
    // `context` (dropped once it is gone); without one the server is not asked to answer. Answers false, sending
    // nothing, when the connection is not up or an argument cannot be written in AMF0. Calls still unanswered when
    // the connection ends are dropped.
    bool call(const QString &method, std::vector<Value> arguments = {}, QObject *context = nullptr,
              Responder onResult = {}, Responder onFault = {});

    // Handles server calls of `method`, bound to `context` (or to the connection itself when it is null). A call of
    // a name without a handler is dropped, with an error answer when the server waits for one.
    void setHandler(const QString &method, QObject *context, Handler handler);
    void removeHandler(const QString &method);

    // Ends the connection, or the attempt under way; Closed follows.
    void close();

    // Tuning, for the next connectTo().
    void setConnectTimeoutMs(int ms) { m_connectTimeoutMs = ms; }
    void setRtmptPollUnitMs(int ms) { m_pollUnitMs = ms; }
    void setChunkSize(quint32 size) { m_chunkSize = size; }
    void setLimits(RtmpChunkReader::Limits limits) { m_limits = limits; }

    // The connect command's object for `url`, before the caller's members.
    static Value defaultCommandObject(const QUrl &url);

signals:
    void status(platform::MediaConnection::Status status, const platform::Value &info);

private:
    enum class State { Idle, Connecting, Connected };
    struct Pending
    {
        QPointer<QObject> context;
        bool bound = false; // a context was given: run only while it lives
        Responder onResult;
        Responder onFault;
    };
    struct Entry
    {
        QPointer<QObject> context;
        bool bound = false;
        Handler handler;
    };

    void onOpened();
    void onReceived(const QByteArray &bytes);
    bool onCommand(RtmpCommand &&command, const RtmpMessage &message);
    void answerConnect(const RtmpCommand &command);
    void dispatch(const RtmpCommand &command);
    void flush();
    // Ends the attempt or connection with its final status, at the next turn of the event loop.
    void finish(Status status, QString reason, const Value &info = Value());
    void drop();
    Value info(const char *level, const char *code, const QString &description) const;

    State m_state = State::Idle;
    QUrl m_url;
    std::vector<Value> m_arguments;
    Value m_commandObject;
    QString m_error;
    MediaTransport *m_transport = nullptr;
    std::unique_ptr<RtmpHandshake> m_handshake;
    RtmpSession m_session;
    std::unordered_map<quint64, Pending> m_pending;
    quint64 m_nextTransaction = 2;
    QHash<QString, Entry> m_handlers;
    QTimer m_connectTimer;
    quint64 m_attempt = 0;
    int m_connectTimeoutMs;
    int m_pollUnitMs = 15;
    quint32 m_chunkSize = 4096;
    RtmpChunkReader::Limits m_limits;
};

} // namespace platform
