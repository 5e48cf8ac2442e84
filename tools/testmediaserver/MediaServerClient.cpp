#include "testmediaserver/MediaServerClient.h"

#include "testmediaserver/TestMediaServer.h"

#include <QPointer>
#include <QtEndian>

using platform::RtmpCommand;
using platform::Value;
namespace rtmp = platform::rtmp;

namespace testutil {

MediaServerClient::MediaServerClient(TestMediaServer *server, int id, bool tunnelled,
                                     std::function<void(const QByteArray &)> write, std::function<void()> drop)
    : QObject(server)
    , m_server(server)
    , m_id(id)
    , m_tunnelled(tunnelled)
    , m_write(std::move(write))
    , m_drop(std::move(drop))
{
    m_session.onCommand = [this](RtmpCommand &&command, const platform::RtmpMessage &) {
        return onCommand(std::move(command));
    };
    m_session.onControl = [this](const platform::RtmpMessage &message) {
        onControl(message);
    };
}

void MediaServerClient::receive(const QByteArray &bytes)
{
    if (m_closed)
        return;
    QByteArrayView rest(bytes);
    if (!m_handshake.done()) {
        QByteArray answer;
        const qsizetype used = m_handshake.feed(rest, answer);
        if (used < 0) {
            close();
            return;
        }
        if (!answer.isEmpty()) {
            m_sent += quint64(answer.size());
            m_write(answer);
        }
        if (!m_handshake.done())
            return;
        rest = rest.sliced(used);
    }
    if (rest.isEmpty())
        return;
    const QPointer<MediaServerClient> self(this);
    const bool read = m_session.receive(rest);
    if (!self || m_closed)
        return;
    if (!read && m_session.failed()) {
        close();
        return;
    }
    flush();
}

bool MediaServerClient::onCommand(RtmpCommand &&command)
{
    const QString &name = command.name;
    if (name == QLatin1StringView("_result") || name == QLatin1StringView("_error")) {
        const auto it = m_answers.find(quint64(command.transactionId));
        if (it != m_answers.end()) {
            const Answer answer = std::move(it->second);
            m_answers.erase(it);
            answer(name == QLatin1StringView("_error"),
                   command.arguments.empty() ? Value() : command.arguments.front());
        }
        return true;
    }
    if (!m_accepted) {
        if (name != QLatin1StringView("connect"))
            return true;
        m_connect = command;
        const TestMediaServer::Verdict verdict = m_server->verdict(*this, command);
        if (m_closed)
            return false;
        if (!verdict.accept) {
            RtmpCommand refusal{QStringLiteral("_error"),
                                command.transactionId,
                                Value::null(),
                                {Value::record({{QStringLiteral("level"), "error"},
                                                {QStringLiteral("code"), "NetConnection.Connect.Rejected"},
                                                {QStringLiteral("description"), verdict.description}})}};
            (void)m_session.sendCommand(refusal);
            flush();
            close();
            return false;
        }
        m_session.setWindowAckSize(m_server->m_window);
        m_session.setPeerBandwidth(m_server->m_window, rtmp::LimitDynamic);
        m_session.sendUserControl(rtmp::StreamBegin, QByteArray(4, '\0'));
        if (m_server->m_chunkSize != rtmp::DefaultChunkSize)
            m_session.setChunkSize(m_server->m_chunkSize);
        RtmpCommand welcome{QStringLiteral("_result"),
                            command.transactionId,
                            Value::record({{QStringLiteral("fmsVer"), "FMS/3,5,7,7009"},
                                           {QStringLiteral("capabilities"), 31},
                                           {QStringLiteral("mode"), 1}}),
                            {Value::record({{QStringLiteral("level"), "status"},
                                            {QStringLiteral("code"), "NetConnection.Connect.Success"},
                                            {QStringLiteral("description"), "Connection succeeded."},
                                            {QStringLiteral("objectEncoding"), 0}})}};
        (void)m_session.sendCommand(welcome);
        m_accepted = true;
        flush();
        const QPointer<MediaServerClient> self(this);
        emit m_server->clientAccepted(this);
        return self && !m_closed;
    }
    if (name == QLatin1StringView("createStream")) {
        answer(command.transactionId, false, 1);
        return true;
    }
    const TestMediaServer::Reply reply = m_server->reply(*this, command);
    if (m_closed)
        return false;
    if (command.transactionId != 0 && !reply.silent)
        answer(command.transactionId, reply.fault, reply.value);
    return true;
}

void MediaServerClient::onControl(const platform::RtmpMessage &message)
{
    if (message.type == rtmp::Acknowledgement) {
        m_acks.push_back(qFromBigEndian<quint32>(message.payload.constData()));
    } else if (message.type == rtmp::WindowAckSize) {
        m_clientWindow = qFromBigEndian<quint32>(message.payload.constData());
    } else if (message.type == rtmp::UserControl && message.payload.size() >= 6
               && qFromBigEndian<quint16>(message.payload.constData()) == rtmp::PingResponse) {
        m_pongs.push_back(qFromBigEndian<quint32>(message.payload.constData() + 2));
    }
}

void MediaServerClient::answer(double transaction, bool fault, const Value &value)
{
    if (m_closed)
        return;
    (void)m_session.sendCommand(
        RtmpCommand{fault ? QStringLiteral("_error") : QStringLiteral("_result"), transaction, Value::null(), {value}});
    flush();
}

void MediaServerClient::call(const QString &method, std::vector<Value> arguments, Answer answer)
{
    if (m_closed)
        return;
    const double transaction = answer ? double(m_nextTransaction++) : 0.0;
    if (answer)
        m_answers.emplace(quint64(transaction), std::move(answer));
    (void)m_session.sendCommand(RtmpCommand{method, transaction, Value::null(), std::move(arguments)});
    flush();
}

void MediaServerClient::callInterleaved(const std::vector<std::pair<QString, std::vector<Value>>> &calls)
{
    if (m_closed)
        return;
    std::vector<platform::RtmpMessage> messages;
    for (const auto &[method, arguments] : calls) {
        platform::RtmpMessage m;
        m.chunkStreamId = quint32(4 + messages.size());
        m.type = rtmp::Amf0Command;
        m.payload = RtmpCommand{method, 0, Value::null(), arguments}.encode().value();
        messages.push_back(std::move(m));
    }
    m_session.sendInterleaved(messages);
    flush();
}

void MediaServerClient::setChunkSize(quint32 size)
{
    m_session.setChunkSize(size);
    flush();
}

void MediaServerClient::setWindowAckSize(quint32 size)
{
    m_session.setWindowAckSize(size);
    flush();
}

void MediaServerClient::ping(quint32 timestamp)
{
    m_session.sendPing(timestamp);
    flush();
}

void MediaServerClient::sendRaw(const QByteArray &bytes)
{
    if (m_closed)
        return;
    m_sent += quint64(bytes.size());
    m_write(bytes);
}

void MediaServerClient::flush()
{
    if (m_closed || !m_session.hasOutput())
        return;
    const QByteArray out = m_session.takeOutput();
    m_sent += quint64(out.size());
    m_write(out);
}

void MediaServerClient::close()
{
    if (m_closed)
        return;
    m_drop();
    ended();
}

void MediaServerClient::ended()
{
    if (m_closed)
        return;
    m_closed = true;
    m_session.reset();
    m_answers.clear();
    const QPointer<MediaServerClient> self(this);
    emit closed();
    if (self)
        m_server->forget(this);
}

} // namespace testutil
