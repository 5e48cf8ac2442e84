#include "platform/wire/MediaConnection.h"
#include "support/ValueTestUtils.h"
#include "testmediaserver/ChatMediaApplication.h"
#include "testmediaserver/MediaServerClient.h"
#include "testmediaserver/TestMediaServer.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest/QtTest>

using platform::MediaConnection;
using platform::Value;
using testutil::json;
using testutil::MediaServerClient;
using testutil::TestMediaServer;

namespace {

const QString Key = QStringLiteral("company-key");

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// connect's arguments as the chat sends them: sigla, operador, null, empresa, atendimentos.
std::vector<Value> chatArguments(const QString &key = Key)
{
    return {Value("acme"), json(R"({"sigla":"acme","codusuario":"12","nome":"Ana Lima"})"), Value::null(),
            Value::record({{QStringLiteral("sigla"), "acme"}, {QStringLiteral("hash"), key}}), Value::list()};
}

// A test media server with the chat application, and a client connection tuned for quick tests.
struct Fixture
{
    TestMediaServer server;
    testutil::ChatMediaApplication chat{server, Key};
    MediaConnection connection;
    QSignalSpy statuses{&connection, &MediaConnection::status};

    Fixture()
    {
        if (!server.listen())
            qFatal("the test media server cannot listen");
        connection.setRtmptPollUnitMs(2);
        connection.setConnectTimeoutMs(10000);
    }

    MediaConnection::Status status(int i) const { return statuses.at(i).at(0).value<MediaConnection::Status>(); }
    Value info(int i) const { return statuses.at(i).at(1).value<Value>(); }

    // Connects and waits until the server has accepted, answering true when all went so.
    bool connectUp(bool tunnel, std::vector<Value> arguments = chatArguments())
    {
        connection.connectTo(QUrl(server.url(tunnel, QStringLiteral("acme_novo"))), std::move(arguments));
        if (!QTest::qWaitFor([this] { return !statuses.isEmpty(); }, 10000))
            return false;
        return status(0) == MediaConnection::Status::Connected && server.lastClient() != nullptr;
    }
};

} // namespace

class TestMediaConnection : public QObject
{
    Q_OBJECT

private slots:
    void transports_data()
    {
        QTest::addColumn<bool>("tunnel");
        QTest::newRow("rtmp") << false;
        QTest::newRow("rtmpt") << true;
    }

    // connect with its command object and extra arguments, a call answered with a result and one with a fault,
    // server calls of any number of arguments, one that waits for the client's answer, then close.
    void roundTrip_data() { transports_data(); }
    void roundTrip()
    {
        QFETCH(bool, tunnel);
        Fixture f;
        f.server.setCallHandler(QStringLiteral("falhar"), [](MediaServerClient &, const std::vector<Value> &) {
            return TestMediaServer::Reply{true, json(R"({"code":"NetConnection.Call.Failed","level":"error"})")};
        });
        std::vector<std::vector<Value>> welcomes;
        std::vector<std::vector<Value>> notices;
        f.connection.setHandler(QStringLiteral("onConnectOperador"), nullptr,
                                [&welcomes](const std::vector<Value> &arguments) {
                                    welcomes.push_back(arguments);
                                    return Value();
                                });
        f.connection.setHandler(QStringLiteral("aviso"), nullptr, [&notices](const std::vector<Value> &arguments) {
            notices.push_back(arguments);
            return Value(QStringLiteral("visto %1").arg(arguments.size()));
        });
        QVERIFY(f.connectUp(tunnel, chatArguments()));
        QCOMPARE(f.info(0).get(u"code").textValue(), QStringLiteral("NetConnection.Connect.Success"));
        QVERIFY(f.connection.isConnected());

        MediaServerClient *client = f.server.lastClient();
        const platform::RtmpCommand &connect = client->connectCommand();
        QCOMPARE(connect.transactionId, 1.0);
        QCOMPARE(connect.commandObject.get(u"app").textValue(), QStringLiteral("acme_novo"));
        QCOMPARE(connect.commandObject.get(u"tcUrl").textValue(), f.server.url(tunnel, QStringLiteral("acme_novo")));
        QCOMPARE(connect.commandObject.get(u"objectEncoding").intValue(), 0);
        const std::vector<Value> sent = chatArguments();
        QCOMPARE(connect.arguments.size(), sent.size());
        for (size_t i = 0; i < sent.size(); ++i)
            QCOMPARE(connect.arguments[i].toJson(), sent[i].toJson());
        QTRY_COMPARE(welcomes.size(), size_t(1));
        QCOMPARE(welcomes[0].size(), size_t(3));

        Value result;
        Value fault;
        QVERIFY(f.connection.call(
            QStringLiteral("enviarToOperador"), {json(R"({"tipo":"mensagem","idjanela":"acme_12_57@","texto":"oi"})")},
            &f.connection, [&result](const Value &v) { result = v; }, [&fault](const Value &v) { fault = v; }));
        QVERIFY(f.connection.call(
            QStringLiteral("falhar"), {1, 2}, &f.connection, [&result](const Value &v) { result = v; },
            [&fault](const Value &v) { fault = v; }));
        QVERIFY(f.connection.call(QStringLiteral("sinalizarConectado")));
        QTRY_VERIFY(!fault.isAbsent());
        QCOMPARE(result.get(u"texto").textValue(), QStringLiteral("oi"));
        QVERIFY(result.get(u"dataenviou").toInt() > 0);
        QCOMPARE(fault.get(u"code").textValue(), QStringLiteral("NetConnection.Call.Failed"));
        QTRY_COMPARE(f.server.callsOf(QStringLiteral("sinalizarConectado")).size(), size_t(1));
        QCOMPARE(f.server.callsOf(QStringLiteral("sinalizarConectado"))[0].transactionId, 0.0); // no answer asked
        QCOMPARE(f.server.callsOf(QStringLiteral("falhar"))[0].arguments.size(), size_t(2));

        client->call(QStringLiteral("aviso"), {});
        client->call(QStringLiteral("aviso"), {1, "dois", json(R"({"tres":[3]})"), Value::null(), Value()});
        std::vector<std::pair<bool, Value>> answers;
        client->call(QStringLiteral("aviso"), {true},
                     [&answers](bool isFault, const Value &v) { answers.emplace_back(isFault, v); });
        client->call(QStringLiteral("semDono"), {1},
                     [&answers](bool isFault, const Value &v) { answers.emplace_back(isFault, v); });
        QTRY_COMPARE(answers.size(), size_t(2));
        QCOMPARE(notices.size(), size_t(3));
        QCOMPARE(notices[0].size(), size_t(0));
        QCOMPARE(notices[1].size(), size_t(5));
        QCOMPARE(notices[1][2].toJson(), QByteArray(R"({"tres":[3]})"));
        QVERIFY(notices[1][3].isNull());
        QVERIFY(notices[1][4].isAbsent());
        QCOMPARE(answers[0].first, false);
        QCOMPARE(answers[0].second.textValue(), QStringLiteral("visto 1"));
        QCOMPARE(answers[1].first, true);
        QVERIFY(answers[1].second.get(u"description").textValue().contains(QLatin1StringView("semDono")));

        QSignalSpy gone(client, &MediaServerClient::closed);
        f.connection.close();
        QVERIFY(!f.connection.isConnected());
        QCOMPARE(f.statuses.size(), 1); // never from inside close()
        QTRY_COMPARE(f.statuses.size(), 2);
        QCOMPARE(f.status(1), MediaConnection::Status::Closed);
        QVERIFY(f.connection.errorString().isEmpty());
        QTRY_COMPARE(gone.size(), 1);
        QVERIFY(!f.connection.call(QStringLiteral("sinalizarConectado")));
        QTest::qWait(50);
        QCOMPARE(f.statuses.size(), 2);
    }

    // What was sent before close() reaches the server: over the tunnel, a send under way is let finish and what
    // waits behind it still goes, before /close.
    void sentBeforeClose_data() { transports_data(); }
    void sentBeforeClose()
    {
        QFETCH(bool, tunnel);
        Fixture f;
        f.server.setTunnelInterval(100); // idle polls 200 ms apart: the first call goes out at once, alone
        QVERIFY(f.connectUp(tunnel));
        QTest::qWait(50);
        QVERIFY(f.connection.call(QStringLiteral("ultima"), {1}));
        QVERIFY(f.connection.call(QStringLiteral("ultima"), {2}));
        f.connection.close();
        QTRY_COMPARE(f.server.callsOf(QStringLiteral("ultima")).size(), size_t(2));
        QCOMPARE(f.server.callsOf(QStringLiteral("ultima"))[1].arguments[0].intValue(), 2);
        if (tunnel)
            QTRY_COMPARE(f.server.tunnelRequests().back().command, QStringLiteral("close"));
    }

    // The server refuses a wrong company key: Rejected with the server's own information, and nothing after it.
    void rejected_data() { transports_data(); }
    void rejected()
    {
        QFETCH(bool, tunnel);
        Fixture f;
        QVERIFY(!f.connectUp(tunnel, chatArguments(QStringLiteral("wrong"))));
        QCOMPARE(f.status(0), MediaConnection::Status::Rejected);
        QCOMPARE(f.info(0).get(u"code").textValue(), QStringLiteral("NetConnection.Connect.Rejected"));
        QCOMPARE(f.info(0).get(u"description").textValue(), QStringLiteral("Invalid company key."));
        QCOMPARE(f.chat.refusedConnects(), 1);
        QVERIFY(!f.connection.isConnected() && !f.connection.isConnecting());
        QTest::qWait(100);
        QCOMPARE(f.statuses.size(), 1);
        QVERIFY(f.server.calls().empty());
    }

    // Addresses that lead nowhere fail, once each, and never hang.
    void failures()
    {
        QTcpServer silent; // accepts, and never answers the handshake
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QTcpServer closedPort;
        QVERIFY(closedPort.listen(QHostAddress::LocalHost));
        const quint16 nothing = closedPort.serverPort();
        closedPort.close();

        const QStringList addresses{QStringLiteral("http://127.0.0.1/app"), QStringLiteral("rtmp:///app"),
                                    QStringLiteral("rtmp://127.0.0.1:%1/app").arg(nothing),
                                    QStringLiteral("rtmpt://127.0.0.1:%1/app").arg(nothing),
                                    QStringLiteral("rtmp://127.0.0.1:%1/app").arg(silent.serverPort())};
        for (const QString &address : addresses) {
            MediaConnection connection;
            connection.setConnectTimeoutMs(300);
            QSignalSpy statuses(&connection, &MediaConnection::status);
            connection.connectTo(QUrl(address));
            QCOMPARE(statuses.size(), 0);
            QTRY_COMPARE_WITH_TIMEOUT(statuses.size(), 1, 5000);
            QCOMPARE(statuses.at(0).at(0).value<MediaConnection::Status>(), MediaConnection::Status::Failed);
            QVERIFY2(!connection.errorString().isEmpty(), qPrintable(address));
            QTest::qWait(50);
            QCOMPARE(statuses.size(), 1);
        }
    }

    // A server that speaks another version of the handshake, or none, fails the attempt.
    void foreignServer()
    {
        QTcpServer other;
        QVERIFY(other.listen(QHostAddress::LocalHost));
        connect(&other, &QTcpServer::newConnection, &other,
                [&other] { other.nextPendingConnection()->write("HTTP/1.1 400 Bad Request\r\n\r\n"); });
        MediaConnection connection;
        QSignalSpy statuses(&connection, &MediaConnection::status);
        connection.connectTo(QUrl(QStringLiteral("rtmp://127.0.0.1:%1/app").arg(other.serverPort())));
        QTRY_COMPARE(statuses.size(), 1);
        QCOMPARE(statuses.at(0).at(0).value<MediaConnection::Status>(), MediaConnection::Status::Failed);
        QVERIFY2(connection.errorString().contains(QLatin1StringView("version")), qPrintable(connection.errorString()));
    }

    // The tunnel's server forbids access: a security error, not a plain failure.
    void securityError()
    {
        Fixture f;
        f.server.setTunnelRefusal(403);
        QVERIFY(!f.connectUp(true));
        QCOMPARE(f.status(0), MediaConnection::Status::SecurityError);
        QTest::qWait(50);
        QCOMPARE(f.statuses.size(), 1);

        // Refused once it stood, the connection has ended like any other: Closed.
        f.server.setTunnelRefusal(0);
        f.statuses.clear();
        QVERIFY(f.connectUp(true));
        f.server.setTunnelRefusal(403);
        QTRY_COMPARE(f.statuses.size(), 2);
        QCOMPARE(f.status(1), MediaConnection::Status::Closed);
        QVERIFY(!f.connection.isConnected());
    }

    // The server changes its chunk size and interleaves its messages on several chunk streams; the client reads
    // them whole, and its own bigger chunks reach the server whole.
    void chunkSizeAndInterleaving_data() { transports_data(); }
    void chunkSizeAndInterleaving()
    {
        QFETCH(bool, tunnel);
        Fixture f;
        std::vector<std::vector<Value>> got;
        for (const char *name : {"a", "b", "c"}) {
            f.connection.setHandler(QString::fromLatin1(name), nullptr, [&got](const std::vector<Value> &arguments) {
                got.push_back(arguments);
                return Value();
            });
        }
        QVERIFY(f.connectUp(tunnel));
        MediaServerClient *client = f.server.lastClient();
        const QString longText(5000, QLatin1Char('x'));
        client->setChunkSize(50);
        client->call(QStringLiteral("a"), {longText});
        client->callInterleaved({{QStringLiteral("b"), {QString(700, QLatin1Char('b'))}},
                                 {QStringLiteral("c"), {QString(300, QLatin1Char('c')), 3}},
                                 {QStringLiteral("a"), {1}}});
        QTRY_COMPARE(got.size(), size_t(4));
        QCOMPARE(got[0][0].textValue(), longText);
        // Taken in turns, the shortest message completes first.
        QCOMPARE(got[1][0].intValue(), 1);
        QCOMPARE(got[2][0].textValue(), QString(300, QLatin1Char('c')));
        QCOMPARE(got[2][1].intValue(), 3);
        QCOMPARE(got[3][0].textValue(), QString(700, QLatin1Char('b')));

        QVERIFY(f.connection.call(QStringLiteral("grande"), {QString(20000, QLatin1Char('g'))}));
        QTRY_COMPARE(f.server.callsOf(QStringLiteral("grande")).size(), size_t(1));
        QCOMPARE(f.server.callsOf(QStringLiteral("grande"))[0].arguments[0].textValue().size(), 20000);
    }

    // An acknowledgement at every window of bytes the server sent, and pings answered with their timestamp.
    void acknowledgementsAndPings_data() { transports_data(); }
    void acknowledgementsAndPings()
    {
        QFETCH(bool, tunnel);
        Fixture f;
        QVERIFY(f.connectUp(tunnel));
        MediaServerClient *client = f.server.lastClient();
        QTRY_COMPARE(client->clientWindow(), quint32(2500000)); // its answer to the server's peer bandwidth
        client->setWindowAckSize(1000);
        for (int i = 0; i < 20; ++i)
            client->call(QStringLiteral("onOperadorConectou"), {QString(300, QLatin1Char('o'))});
        client->ping(0x12345678);
        client->ping(7);
        QTRY_COMPARE(client->pingResponses(), (std::vector<quint32>{0x12345678, 7}));
        const quint64 chunkBytes = client->bytesSent() - (1 + 2 * 1536);
        std::vector<quint32> expected;
        for (quint32 at = 1000; at <= chunkBytes; at += 1000)
            expected.push_back(at);
        QVERIFY(expected.size() >= 2);
        QTRY_COMPARE(client->acknowledgements(), expected);
    }

    // With nothing to send, the tunnel polls with /idle, waiting as long as the server's interval byte asks; the
    // requests count up one by one from the session's first.
    void tunnelPolling()
    {
        Fixture f;
        f.connection.setRtmptPollUnitMs(5);
        f.server.setTunnelInterval(40); // 200 ms
        QVERIFY(f.connectUp(true));
        const auto idles = [&f] {
            int n = 0;
            for (const testutil::TunnelRequest &r : f.server.tunnelRequests())
                n += r.command == QLatin1StringView("idle");
            return n;
        };
        const size_t start = f.server.tunnelRequests().size();
        const int idlesBefore = idles();
        QTRY_VERIFY_WITH_TIMEOUT(idles() >= idlesBefore + 3, 5000);
        for (size_t i = start; i < f.server.tunnelRequests().size(); ++i) {
            const auto &requests = f.server.tunnelRequests();
            if (requests[i].command != QLatin1StringView("idle"))
                continue;
            const qint64 gap = requests[i].atMs - requests[i - 1].atMs;
            QVERIFY2(gap >= 200 * 9 / 10, qPrintable(QString::number(gap)));
        }

        // A server call waits for the next poll; a call of the client goes out at once with /send.
        std::vector<Value> got;
        f.connection.setHandler(QStringLiteral("aviso"), nullptr, [&got](const std::vector<Value> &arguments) {
            got = arguments;
            return Value();
        });
        f.server.lastClient()->call(QStringLiteral("aviso"), {42});
        QTRY_COMPARE(got.size(), size_t(1));
        QCOMPARE(got[0].intValue(), 42);

        const auto &requests = f.server.tunnelRequests();
        QCOMPARE(requests.front().command, QStringLiteral("open"));
        for (size_t i = 1; i < requests.size(); ++i) {
            QCOMPARE(requests[i].sequence, quint64(i));
            QCOMPARE(requests[i].session, requests[1].session);
            QVERIFY(requests[i].command == QLatin1StringView("idle")
                    || requests[i].command == QLatin1StringView("send"));
        }
        f.connection.close();
        QTRY_VERIFY(f.server.tunnelRequests().back().command == QLatin1StringView("close"));
    }

    // Bytes that break the protocol close the connection with a reason, whatever they break.
    void hostileServer_data()
    {
        QTest::addColumn<bool>("tunnel");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("chunk size 0") << false << hex("02 000000 000004 01 00000000 00000000") << "chunk size 0";
        QTest::newRow("chunk size 2^31") << false << hex("02 000000 000004 01 00000000 80000000")
                                         << "chunk size 2147483648";
        QTest::newRow("message over the limit") << false << hex("05 000000 ffffff 14 00000000") << "over the limit";
        QTest::newRow("unknown message type") << false << hex("05 000000 000001 07 00000000 00") << "type 7";
        QTest::newRow("damaged AMF0") << false << hex("05 000000 000005 14 00000000 0200 09 6162") << "runs past";
        QTest::newRow("damaged AMF0 through the tunnel")
            << true << hex("05 000000 000005 14 00000000 0200 09 6162") << "runs past";
    }
    void hostileServer()
    {
        QFETCH(bool, tunnel);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        Fixture f;
        QVERIFY(f.connectUp(tunnel));
        f.server.lastClient()->sendRaw(bytes);
        QTRY_COMPARE(f.statuses.size(), 2);
        QCOMPARE(f.status(1), MediaConnection::Status::Closed);
        QVERIFY2(f.connection.errorString().contains(reason), qPrintable(f.connection.errorString()));
        QCOMPARE(f.info(1).get(u"description").textValue(), f.connection.errorString());
    }

    // The server ends the connection: Closed, with its reason.
    void closedByServer_data() { transports_data(); }
    void closedByServer()
    {
        QFETCH(bool, tunnel);
        Fixture f;
        QVERIFY(f.connectUp(tunnel));
        f.server.lastClient()->close();
        QTRY_COMPARE(f.statuses.size(), 2);
        QCOMPARE(f.status(1), MediaConnection::Status::Closed);
        QVERIFY(!f.connection.errorString().isEmpty());
    }

    // A handler bound to an object that is gone is no handler, and a call left unanswered by a closed connection
    // stays so, even when the next connection answers a call of the same transaction number.
    void staleCallbacks()
    {
        Fixture f;
        QVERIFY(f.connectUp(false));
        auto *listener = new QObject;
        int heard = 0;
        f.connection.setHandler(QStringLiteral("aviso"), listener, [&heard](const std::vector<Value> &) {
            ++heard;
            return Value();
        });
        delete listener;
        std::vector<bool> faults;
        f.server.lastClient()->call(QStringLiteral("aviso"), {},
                                    [&faults](bool isFault, const Value &) { faults.push_back(isFault); });
        QTRY_COMPARE(faults.size(), size_t(1));
        QVERIFY(faults[0]);
        QCOMPARE(heard, 0);

        int stale = 0;
        QVERIFY(f.connection.call(QStringLiteral("enviarToOperador"), {json(R"({"tipo":"mensagem","texto":"velho"})")},
                                  nullptr, [&stale](const Value &) { ++stale; }));
        f.connection.close();
        QTRY_COMPARE(f.statuses.size(), 2);
        f.statuses.clear();
        QVERIFY(f.connectUp(false));
        Value fresh;
        QVERIFY(f.connection.call(QStringLiteral("enviarToOperador"), {json(R"({"tipo":"mensagem","texto":"novo"})")},
                                  nullptr, [&fresh](const Value &v) { fresh = v; }));
        QTRY_VERIFY(!fresh.isAbsent());
        QCOMPARE(fresh.get(u"texto").textValue(), QStringLiteral("novo"));
        QCOMPARE(stale, 0);
    }

    // Callbacks never outlive what they are bound to, and the connection survives being closed, or connected
    // again, from inside its own callbacks.
    void callbacksAndReentry()
    {
        Fixture f;
        QVERIFY(f.connectUp(false));
        bool ran = false;
        auto *owner = new QObject;
        QVERIFY(f.connection.call(QStringLiteral("enviarToOperador"), {json(R"({"tipo":"mensagem"})")}, owner,
                                  [&ran](const Value &) { ran = true; }));
        delete owner;
        QVERIFY(f.connection.call(QStringLiteral("sinalizarConectado"), {}, &f.connection, [](const Value &) {}));
        QTRY_COMPARE(f.server.callsOf(QStringLiteral("sinalizarConectado")).size(), size_t(1));
        QTest::qWait(50);
        QVERIFY(!ran);

        f.connection.setHandler(QStringLiteral("sair"), nullptr, [&f](const std::vector<Value> &) {
            f.connection.close();
            return Value();
        });
        f.server.lastClient()->call(QStringLiteral("sair"), {});
        f.server.lastClient()->call(QStringLiteral("sair"), {});
        QTRY_COMPARE(f.statuses.size(), 2);
        QCOMPARE(f.status(1), MediaConnection::Status::Closed);

        // Connecting again from the Closed status: the new attempt stands on its own.
        connect(&f.connection, &MediaConnection::status, &f.connection, [&f](MediaConnection::Status status) {
            if (status == MediaConnection::Status::Closed && f.statuses.size() == 2)
                f.connection.connectTo(QUrl(f.server.url(false, QStringLiteral("acme_novo"))), chatArguments());
        });
        f.statuses.clear();
        f.connection.connectTo(QUrl(f.server.url(false, QStringLiteral("acme_novo"))), chatArguments());
        QTRY_COMPARE(f.statuses.size(), 1);
        QCOMPARE(f.status(0), MediaConnection::Status::Connected);
        f.connection.connectTo(QUrl(f.server.url(true, QStringLiteral("acme_novo"))), chatArguments());
        QTRY_COMPARE(f.statuses.size(), 2); // the first one dropped without a status
        QCOMPARE(f.status(1), MediaConnection::Status::Connected);
        QVERIFY(f.server.lastClient()->tunnelled());
    }
};

QTEST_GUILESS_MAIN(TestMediaConnection)
#include "tst_mediaconnection.moc"
