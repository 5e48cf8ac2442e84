#include "platform/wire/Envelope.h"
#include "platform/wire/GatewayCall.h"
#include "platform/wire/GatewayJob.h"
#include "platform/wire/RemotingConnection.h"
#include "platform/wire/RemotingPacket.h"
#include "support/GatewayProbe.h"
#include "support/ValueTestUtils.h"
#include "support/VectorFile.h"
#include "testgateway/TestGateway.h"

#include <QRandomGenerator>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest/QtTest>

#include <memory>

using platform::Envelope;
using platform::GatewayCall;
using platform::RemotingConnection;
using platform::RemotingPacket;
using platform::Value;
using testutil::GatewayReply;
using testutil::json;
using testutil::TestGateway;

namespace {

Envelope envelope()
{
    return Envelope::fromSettings().value();
}

// Every way a call can end, watched at once, so a test also sees that nothing else was told.
struct Outcome
{
    explicit Outcome(RemotingConnection &c)
        : result(&c, &RemotingConnection::result)
        , fault(&c, &RemotingConnection::fault)
        , status(&c, &RemotingConnection::status)
        , security(&c, &RemotingConnection::securityError)
    { }
    qsizetype count() const { return result.count() + fault.count() + status.count() + security.count(); }
    Value first(const QSignalSpy &spy) const { return spy.at(0).at(0).value<Value>(); }

    QSignalSpy result;
    QSignalSpy fault;
    QSignalSpy status;
    QSignalSpy security;
};

Value request(const char *folder, const char *metodo)
{
    return Value::record({{"folder", folder}, {"metodo", metodo}, {"email", "ana@exemplo.com.br"}, {"mobile", true}});
}

// An HTTP server that answers every request with a long body, one byte at a time, every few milliseconds: the
// transfer never stalls, and never ends.
class Gotejador : public QObject
{
public:
    Gotejador()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    socket->readAll();
                    if (socket->property("respondido").toBool())
                        return;
                    socket->setProperty("respondido", true);
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/x-amf\r\nContent-Length: 100000\r\n\r\n");
                    auto *gota = new QTimer(socket);
                    connect(gota, &QTimer::timeout, socket, [socket] { socket->write("\0", 1); });
                    gota->start(20);
                });
            }
        });
    }
    QString url() const
    {
        return QStringLiteral("http://127.0.0.1:%1/korvana/services/handlernew.php").arg(m_server.serverPort());
    }

private:
    QTcpServer m_server;
};

} // namespace

Q_DECLARE_METATYPE(testutil::GatewayReply::Damage)

class TestRemoting : public QObject
{
    Q_OBJECT

    TestGateway gw;

private slots:
    void initTestCase() { QVERIFY(gw.start()); }
    void init()
    {
        gw.clear();
        qunsetenv("KORVANA_TRANSFER_TIMEOUT_MS");
        qunsetenv("KORVANA_CALL_DEADLINE_MS");
    }

    // The independent implementation's packets carry the gateway call and a sealed reply that open to their texts.
    void vectors()
    {
        const auto vetores = testutil::vectorRows(QStringLiteral("remoting.tsv"));
        QVERIFY2(vetores, qPrintable(vetores.errorMessage()));
        const QList<QList<QByteArray>> &rows = vetores.value();
        QCOMPARE(rows.size(), 2);

        auto call = RemotingPacket::read(QByteArray::fromHex(rows[0][1]));
        QVERIFY2(call.ok(), qPrintable(call.errorMessage()));
        const auto sealedRequest = GatewayCall::requestBytes(call.value().messages.at(0));
        QVERIFY2(sealedRequest.ok(), qPrintable(sealedRequest.errorMessage()));
        QCOMPARE(call.value().messages.at(0).response, RemotingConnection::responseUri());
        QCOMPARE(envelope().unsealText(sealedRequest.value()).value(), rows[0][2]);

        auto reply = RemotingPacket::read(QByteArray::fromHex(rows[1][1]));
        QVERIFY2(reply.ok(), qPrintable(reply.errorMessage()));
        QCOMPARE(reply.value().messages.at(0).target, RemotingConnection::responseUri() + "/onResult");
        const auto sealedReply = GatewayCall::replyBytes(reply.value().messages.at(0).body);
        QVERIFY2(sealedReply.ok(), qPrintable(sealedReply.errorMessage()));
        QCOMPARE(envelope().unsealText(sealedReply.value()).value(), rows[1][2]);
    }

    // A request far larger than one read of its body, of text that does not compress, reaches the server once and
    // whole.
    void aLargeRequestIsSentWhole()
    {
        QRandomGenerator random(20261226);
        QString texto(1 << 20, Qt::Uninitialized);
        for (QChar &c : texto)
            c = QLatin1Char(char('a' + random.bounded(26)));
        gw.on("notas.gravar", [](const Value &) { return GatewayReply::success(true); });
        RemotingConnection connection;
        connection.open(gw.url());
        Outcome outcome(connection);
        Value pedido = request("notas", "gravar");
        pedido.set("texto", texto);
        const QByteArray selado = envelope().seal(pedido);
        QVERIFY(selado.size() > 512 * 1024);
        GatewayCall::send(connection, selado);
        QTRY_COMPARE_WITH_TIMEOUT(outcome.count(), 1, 20000);
        QCOMPARE(outcome.result.count(), 1);
        QCOMPARE(gw.requests().size(), 1);
        QCOMPARE(gw.requests().at(0).request["texto"].toText(), texto);
    }

    void callReachesTheGatewayAndComesBack_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("central") << TestGateway::centralPath();
        QTest::newRow("development") << TestGateway::developmentPath();
    }
    void callReachesTheGatewayAndComesBack()
    {
        QFETCH(QString, path);
        gw.on("login.getDominio", [](const Value &r) {
            return GatewayReply::success(Value::record({{"dominio", "localhost:1"}, {"email", r["email"]}}),
                                         {1500, 1, -10800});
        });
        RemotingConnection connection;
        connection.open(gw.url(path));
        Outcome outcome(connection);
        GatewayCall::send(connection, envelope().seal(request("login", "getDominio")));
        QVERIFY(connection.calling());
        QCOMPARE(outcome.count(), 0); // never from inside call()

        QTRY_COMPARE(outcome.count(), 1);
        QCOMPARE(outcome.result.count(), 1);
        QVERIFY(!connection.calling());
        const auto bytes = GatewayCall::replyBytes(outcome.first(outcome.result));
        QVERIFY2(bytes.ok(), qPrintable(bytes.errorMessage()));
        QCOMPARE(envelope().unsealText(bytes.value()).value(),
                 R"({"data":{"dominio":"localhost:1","email":"ana@exemplo.com.br"},"sincronia":1500,)"
                 R"("sincroniaAmazon":1,"timezone":-10800})");

        QCOMPARE(gw.requests().size(), 1);
        const testutil::GatewayRequest &got = gw.requests().at(0);
        QCOMPARE(got.path, path);
        QCOMPARE(got.method, QStringLiteral("login.getDominio"));
        QCOMPARE(got.contentType, QByteArray("application/x-amf"));
        QCOMPARE(got.request["email"], Value("ana@exemplo.com.br"));
        QCOMPARE(got.request["mobile"], Value(true));
        QVERIFY(got.error.isEmpty());
    }

    // Each call has a socket of its own, and the client lets it go when the call ends, also when the calls share
    // one network manager.
    void oneSocketPerCall_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::newRow("a manager per call") << false;
        QTest::newRow("a shared manager") << true;
    }
    void oneSocketPerCall()
    {
        QFETCH(bool, shared);
        gw.on("a.b", [](const Value &) { return GatewayReply::success(1); });
        RemotingConnection connection;
        if (shared)
            connection.setNetwork(platform::GatewayJob::sharedNetwork());
        connection.open(gw.url());
        for (int i = 0; i < 2; ++i) {
            Outcome outcome(connection);
            GatewayCall::send(connection, envelope().seal(request("a", "b")));
            QTRY_COMPARE(outcome.result.count(), 1);
            QTRY_COMPARE(gw.openConnections(), 0);
        }
        QCOMPARE(gw.requests().size(), 2);
        QVERIFY(gw.requests().at(0).connection != gw.requests().at(1).connection);
    }

    void unknownMethodAnswersAnErrorRecord()
    {
        RemotingConnection connection;
        connection.open(gw.url());
        Outcome outcome(connection);
        GatewayCall::send(connection, envelope().seal(request("nada", "disso")));
        QTRY_COMPARE(outcome.result.count(), 1);
        const Value reply = envelope().unseal(GatewayCall::replyBytes(outcome.first(outcome.result)).value()).value();
        QCOMPARE(reply["data"]["error"], Value(true));
        QCOMPARE(reply["data"]["errno"], Value(-1));
        QVERIFY(reply["data"]["msg"].toText().contains("nada.disso"));
    }

    void fault()
    {
        gw.on("a.b", [](const Value &) {
            return GatewayReply::fault(json(R"({"faultCode":"Server.Error","faultString":"falhou"})"));
        });
        RemotingConnection connection;
        connection.open(gw.url());
        Outcome outcome(connection);
        GatewayCall::send(connection, envelope().seal(request("a", "b")));
        QTRY_COMPARE(outcome.count(), 1);
        QCOMPARE(outcome.fault.count(), 1);
        QCOMPARE(outcome.first(outcome.fault)["faultString"], Value("falhou"));
    }

    void failuresAreStatusErrors_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("description");
        // How many times the call reached the server: a dropped connection must not make the call run twice.
        QTest::addColumn<int>("received");
        QTest::newRow("HTTP 500") << "500" << RemotingConnection::CallFailed << "HTTP: Status 500" << 1;
        QTest::newRow("HTTP 404") << "404" << RemotingConnection::CallFailed << "HTTP: Status 404" << 1;
        QTest::newRow("refused") << "refused" << RemotingConnection::CallFailed << "refused" << 0;
        QTest::newRow("reset") << "reset" << RemotingConnection::CallFailed << "" << 1;
        QTest::newRow("time-out") << "time-out" << RemotingConnection::CallFailed << "within 300 ms" << 1;
        // Bytes that keep coming, one at a time, never let the transfer time-out run out: the deadline ends it.
        QTest::newRow("dripping answer") << "drip" << RemotingConnection::CallFailed << "did not end within 800 ms"
                                         << 0;
        QTest::newRow("not a packet") << "not a packet" << RemotingConnection::BadVersion << "unknown version" << 1;
        QTest::newRow("no address") << "no address" << RemotingConnection::CallFailed << "no valid" << 0;
        QTest::newRow("ftp address") << "ftp" << RemotingConnection::CallFailed << "no valid" << 0;
    }
    void failuresAreStatusErrors()
    {
        QFETCH(QString, how);
        QFETCH(QString, code);
        QFETCH(QString, description);
        QFETCH(int, received);
        Gotejador gotejador;
        QString url = gw.url();
        if (how == "500" || how == "404") {
            gw.on("a.b", [status = how.toInt()](const Value &) { return GatewayReply::httpStatus(status); });
        } else if (how == "refused") {
            url = QStringLiteral("http://127.0.0.1:%1/korvana/services/handlernew.php").arg(testutil::freePort());
        } else if (how == "reset") {
            gw.on("a.b", [](const Value &) { return GatewayReply::reset(); });
        } else if (how == "time-out") {
            qputenv("KORVANA_TRANSFER_TIMEOUT_MS", "300");
            gw.on("a.b", [](const Value &) { return GatewayReply::success(1).delayed(60000); });
        } else if (how == "drip") {
            qputenv("KORVANA_TRANSFER_TIMEOUT_MS", "300");
            qputenv("KORVANA_CALL_DEADLINE_MS", "800");
            url = gotejador.url();
        } else if (how == "not a packet") {
            gw.on("a.b", [](const Value &) { return GatewayReply::damaged(GatewayReply::Damage::NotAPacket); });
        } else if (how == "no address") {
            url.clear();
        } else if (how == "ftp") {
            url = QStringLiteral("ftp://127.0.0.1:%1/").arg(gw.port());
        }

        RemotingConnection connection;
        connection.open(url);
        Outcome outcome(connection);
        GatewayCall::send(connection, envelope().seal(request("a", "b")));
        QCOMPARE(outcome.count(), 0);
        QTRY_COMPARE(outcome.count(), 1);
        QCOMPARE(outcome.status.count(), 1);
        const Value event = outcome.first(outcome.status);
        QCOMPARE(event["level"], Value("error"));
        QCOMPARE(event["code"].toText(), code);
        QVERIFY2(event["description"].toText().contains(description, Qt::CaseInsensitive),
                 qPrintable(event["description"].toText()));
        QVERIFY(!connection.calling());
        QTRY_COMPARE(gw.openConnections(), 0); // the timed-out call let its socket go as well
        QCOMPARE(gw.requests().size(), received);
    }

    // Replies that arrive whole but cannot be opened reach the caller as a result, which then fails clearly.
    void damagedReplies_data()
    {
        QTest::addColumn<GatewayReply::Damage>("damage");
        QTest::addColumn<QString>("reason");
        QTest::newRow("padding") << GatewayReply::Damage::Padding << "bad padding";
        QTest::newRow("zlib header") << GatewayReply::Damage::ZlibHeader << "damaged";
        QTest::newRow("not JSON") << GatewayReply::Damage::NotJson << "not JSON";
        QTest::newRow("not bytes") << GatewayReply::Damage::NotBytes << "not a byte array";
    }
    void damagedReplies()
    {
        QFETCH(GatewayReply::Damage, damage);
        QFETCH(QString, reason);
        gw.on("a.b", [damage](const Value &) { return GatewayReply::damaged(damage); });
        RemotingConnection connection;
        connection.open(gw.url());
        Outcome outcome(connection);
        GatewayCall::send(connection, envelope().seal(request("a", "b")));
        QTRY_COMPARE(outcome.count(), 1);
        QCOMPARE(outcome.result.count(), 1);
        const auto bytes = GatewayCall::replyBytes(outcome.first(outcome.result));
        const auto opened = bytes ? envelope().unseal(bytes.value()) : platform::Result<Value>(bytes.error());
        QVERIFY(!opened.ok());
        QVERIFY2(opened.errorMessage().contains(reason), qPrintable(opened.errorMessage()));
    }

    // The gateway speaks plain HTTP: a TLS handshake with it fails, which is a security error.
    void tlsFailureIsASecurityError()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
        RemotingConnection connection;
        connection.open(QStringLiteral("https://127.0.0.1:%1/services/handlernew.php").arg(gw.port()));
        Outcome outcome(connection);
        GatewayCall::send(connection, envelope().seal(request("a", "b")));
        QTRY_COMPARE(outcome.count(), 1);
        QCOMPARE(outcome.security.count(), 1);
        QCOMPARE(outcome.first(outcome.security)["type"], Value("securityError"));
        QVERIFY(!outcome.first(outcome.security)["text"].toText().isEmpty());
    }

    // close() aborts the call and its socket, and nothing is told afterwards, even once the reply would be due;
    // deleting a connection mid-call is as safe.
    void closeMidCall()
    {
        gw.on("a.b", [](const Value &) { return GatewayReply::success(1).delayed(300); });
        RemotingConnection closed, later;
        auto deleted = std::make_unique<RemotingConnection>();
        for (RemotingConnection *c : {&closed, deleted.get()})
            c->open(gw.url());
        Outcome outcome(closed);
        GatewayCall::send(closed, envelope().seal(request("a", "b")));
        GatewayCall::send(*deleted, envelope().seal(request("a", "b")));
        QTRY_COMPARE(gw.requests().size(), 2);
        QCOMPARE(gw.openConnections(), 2);

        closed.close();
        deleted.reset();
        QVERIFY(!closed.calling());
        QVERIFY(!closed.isOpen());
        QTRY_COMPARE(gw.openConnections(), 0); // the sockets really went

        // A call started now is answered after the closed one would have been.
        later.open(gw.url());
        Outcome laterOutcome(later);
        GatewayCall::send(later, envelope().seal(request("a", "b")));
        QTRY_COMPARE(laterOutcome.result.count(), 1);
        QCOMPARE(outcome.count(), 0);
    }

    // A receiver may delete the connection from the signal that ends its call.
    void deletedByItsReceiver_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("result") << "result";
        QTest::newRow("status") << "status";
        QTest::newRow("time-out") << "time-out";
        QTest::newRow("not connected") << "not connected";
    }
    void deletedByItsReceiver()
    {
        QFETCH(QString, how);
        if (how == "time-out")
            qputenv("KORVANA_TRANSFER_TIMEOUT_MS", "100");
        gw.on("a.b", [how](const Value &) {
            if (how == "result")
                return GatewayReply::success(1);
            if (how == "status")
                return GatewayReply::httpStatus(503);
            return GatewayReply::success(1).delayed(60000);
        });
        auto *connection = new RemotingConnection;
        if (how != "not connected")
            connection->open(gw.url());
        QPointer<RemotingConnection> watch(connection);
        const auto finish = [connection] {
            delete connection;
        };
        QObject::connect(connection, &RemotingConnection::result, connection, finish);
        QObject::connect(connection, &RemotingConnection::status, connection, finish);
        GatewayCall::send(*connection, envelope().seal(request("a", "b")));
        QTRY_VERIFY(watch.isNull());
        QTRY_COMPARE(gw.openConnections(), 0);
    }

    // One call at a time: a second call ends at once in a status event, and the first goes on to its result.
    void oneCallAtATime()
    {
        gw.on("a.b", [](const Value &) { return GatewayReply::success(1).delayed(50); });
        RemotingConnection connection;
        connection.open(gw.url());
        Outcome outcome(connection);
        GatewayCall::send(connection, envelope().seal(request("a", "b")));
        GatewayCall::send(connection, envelope().seal(request("a", "b")));
        QTRY_COMPARE(outcome.count(), 2);
        QCOMPARE(outcome.status.count(), 1);
        QVERIFY(outcome.first(outcome.status)["description"].toText().contains("already running"));
        QCOMPARE(outcome.result.count(), 1);
        QCOMPARE(gw.requests().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestRemoting)
#include "tst_remoting.moc"
