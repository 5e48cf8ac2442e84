#pragma once

#include "platform/wire/Value.h"

#include <QObject>
#include <QSet>
#include <QString>

namespace testutil {

class MediaServerClient;
class TestMediaServer;

// The chat application of the test media server, the part of a company's chat server that the client meets.
//
// connect(sigla, operador, null, empresa, atendimentos) is accepted only when empresa.hash is the company's key
// (and while the application accepts at all); the key is compared, never logged or kept. An accepted client gets
// onConnectOperador(the other operators, [], []) and the others onOperadorConectou(its operator), then
// onOperadorDesconectou when it leaves. "enviarToOperador" answers the message stamped with dataenviou and relays
// it with onEnviadoFromOperador to the conversation's other participants (the codes in its idjanela);
// "enviarCRecToOperador" relays the receipt to the message's sender with datarecebeu and codusuariorecebeu filled;
// "sinalizarConectado" and "desconectar" answer null. A user who connects again while connected (from another
// computer) takes the place of his earlier connection, which hears onOperadorConectouOutroComputador and no longer
// counts, even before it closes. Tests replace any of these with the server's call handlers.
class ChatMediaApplication : public QObject
{
    Q_OBJECT

public:
    ChatMediaApplication(TestMediaServer &server, const QString &companyKey, QObject *parent = nullptr);

    void setAccepting(bool accepting) { m_accepting = accepting; }
    int refusedConnects() const { return m_refused; }
    // The operator record a client connected with (empty before it connected).
    static platform::Value operatorOf(const MediaServerClient &client);
    // The open, accepted client of a user code, or null.
    MediaServerClient *clientOf(const platform::Value &codusuario) const;

private:
    void welcome(MediaServerClient *client);
    void farewell(MediaServerClient *client);
    bool counts(const MediaServerClient *client) const;
    platform::Value relayMessage(MediaServerClient &from, const platform::Value &message);
    void relayReceipt(MediaServerClient &from, const platform::Value &receipt);

    TestMediaServer &m_server;
    QString m_key;
    bool m_accepting = true;
    int m_refused = 0;
    QSet<int> m_replaced; // clients whose user connected again
};

} // namespace testutil
