#pragma once

#include "platform/wire/Value.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

// A remoting connection to an HTTP gateway. A call is one remoting packet POSTed as application/x-amf, and the
// answer is one packet holding the call's result or its fault.
//
// Each call gets a socket of its own and asks the server to close it after answering; when the call ends the socket
// is dropped. No call ever rides on the socket of an earlier one. Calls that follow one another (a sign-in's two)
// may share one network access manager, which is costly to set up; otherwise each call makes its own.
//
// How a call ends is told by exactly one of the signals below, and never from inside call() or close():
//  - result(value): the answer under "/1/onResult";
//  - fault(faultObject): the answer under "/1/onStatus";
//  - status(event): the call failed on the way. The event is a record {level: "error", code, description}:
//    code CallFailed for a refused or reset connection, a time-out, an HTTP status other than 200 or an answer
//    past the size limit; BadVersion for an answer that is not a remoting packet holding a reply to the call;
//  - securityError(event): the TLS layer refused the server; the event is {type: "securityError", text}.
// The transfer time-out (the setting KORVANA_TRANSFER_TIMEOUT_MS) runs while no byte moves either way; besides it, a
// call that has not ended within its deadline (KORVANA_CALL_DEADLINE_MS), however its bytes trickle in, fails too.
class RemotingConnection : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *CallFailed = "NetConnection.Call.Failed";
    static constexpr const char *BadVersion = "NetConnection.Call.BadVersion";
    static constexpr const char *ContentType = "application/x-amf";
    // Every call is answered under this response URI: a connection runs one call at a time.
    static QString responseUri() { return QStringLiteral("/1"); }

    explicit RemotingConnection(QObject *parent = nullptr);
    ~RemotingConnection() override;

    // Keeps the gateway's address (http or https). HTTP needs no handshake: nothing is sent until a call.
    void open(const QString &address);
    bool isOpen() const { return m_url.isValid(); }
    // The network access manager of the calls to come, shared with whoever else holds it; null: one per call.
    void setNetwork(std::shared_ptr<QNetworkAccessManager> network) { m_network = std::move(network); }
    QNetworkAccessManager *network() const { return m_network.get(); }

    // Sends target(arguments...), each argument in AMF3. A call made while one runs, or before open(), ends
    // at once in a status event and leaves the running call alone.
    void call(const QString &target, std::vector<Value> arguments);
    bool calling() const { return m_reply != nullptr || m_deferred.isActive(); }

    // Aborts the running call and drops its socket; nothing more is emitted for it. Forgets the address.
    void close();

signals:
    void result(const platform::Value &value);
    void fault(const platform::Value &faultObject);
    void status(const platform::Value &event);
    void securityError(const platform::Value &event);

private:
    enum class Release { Now, Later };

    void onReadyRead();
    void onFinished();
    void onTimeout();
    void onDeadline();
    void failLater(const QString &description);
    // Detaches the running request, aborting it when it still runs. Later when inside the reply's own signal.
    void drop(Release release);
    void answer(const QByteArray &packet);

    QUrl m_url;
    std::shared_ptr<QNetworkAccessManager> m_network;
    QNetworkAccessManager *m_manager = nullptr; // this call's own, when no shared one is given
    QNetworkReply *m_reply = nullptr;
    QByteArray m_body;
    qint64 m_bodyLimit = 0;
    int m_timeoutMs = 0;
    int m_deadlineMs = 0;
    QTimer m_timer;
    QTimer m_deadline;
    QTimer m_deferred;
    Value m_deferredEvent;
};

} // namespace platform
