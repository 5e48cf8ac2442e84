#include "support/DemoGatewayProcess.h"
#include "support/GatewayProbe.h"
#include "support/TestFiles.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QDir>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest/QtTest>

using platform::Value;
using testutil::callGateway;
using testutil::DemoGatewayProcess;
using testutil::GatewayReply;
using testutil::json;
using testutil::TestGateway;
using testutil::writeFile;

namespace {

Value request(const char *folder, const char *metodo, const char *email = "ana@exemplo.com.br")
{
    return Value::record({{"folder", folder}, {"metodo", metodo}, {"email", email}, {"senha", "x"}});
}

} // namespace

class TestTestGateway : public QObject
{
    Q_OBJECT

private slots:
    // Only plain names inside the served folder are given out; nothing that climbs out of it.
    void servesFilesOfItsFolderOnly_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<int>("status");
        QTest::newRow("a file") << QByteArray("/fotos/ana.jpg") << 200;
        QTest::newRow("a missing file") << QByteArray("/fotos/bia.jpg") << 404;
        QTest::newRow("the folder") << QByteArray("/fotos/") << 404;
        QTest::newRow("up") << QByteArray("/fotos/..%2Fsegredo.txt") << 404;
        QTest::newRow("up, encoded dots") << QByteArray("/fotos/%2E%2E%2Fsegredo.txt") << 404;
        QTest::newRow("backslash") << QByteArray("/fotos/..%5Csegredo.txt") << 404;
        QTest::newRow("absolute") << QByteArray("/fotos/%2Fetc%2Fhostname") << 404;
        QTest::newRow("dot dot") << QByteArray("/fotos/..") << 404;
        QTest::newRow("another prefix") << QByteArray("/segredo.txt") << 404;
    }
    void servesFilesOfItsFolderOnly()
    {
        QFETCH(QByteArray, target);
        QFETCH(int, status);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("fotos"));
        QVERIFY(writeFile(dir.filePath("fotos/ana.jpg"), "JPEG bytes"));
        QVERIFY(writeFile(dir.filePath("segredo.txt"), "secret"));
        TestGateway gw;
        QVERIFY(gw.start());
        gw.serveFiles("/fotos/", dir.filePath("fotos"));

        // A raw socket, since a URL class would tidy the dots away before sending.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, gw.port());
        socket.write("GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        QByteArray answer;
        QTRY_VERIFY((answer += socket.readAll(), socket.state() == QAbstractSocket::UnconnectedState));
        answer += socket.readAll();
        QVERIFY2(answer.startsWith("HTTP/1.1 " + QByteArray::number(status)), answer.constData());
        QCOMPARE(answer.endsWith("\r\n\r\nJPEG bytes"), status == 200);
        QVERIFY(!answer.contains("secret"));
    }

    // A later route for a prefix replaces the earlier one, and an answer's own header lines go out.
    void routeOfAPrefix()
    {
        TestGateway gw;
        QVERIFY(gw.start());
        gw.route("/r/", [](const testutil::HttpRequest &) { return testutil::HttpAnswer{200, "text/plain", "first"}; });
        gw.route("/r/", [](const testutil::HttpRequest &) {
            return testutil::HttpAnswer{302, "text/plain", "second", 0, false, {{"Location", "/y"}}};
        });
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, gw.port());
        socket.write("GET /r/x HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        QByteArray answer;
        QTRY_VERIFY((answer += socket.readAll(), socket.state() == QAbstractSocket::UnconnectedState));
        answer += socket.readAll();
        QVERIFY2(answer.startsWith("HTTP/1.1 302"), answer.constData());
        QVERIFY(answer.contains("\r\nLocation: /y\r\n"));
        QVERIFY(answer.endsWith("\r\n\r\nsecond"));
    }

    // The in-process gateway's requests that it cannot read are recorded with the reason.
    void recordsWhatItCannotRead()
    {
        TestGateway gw;
        QVERIFY(gw.start());
        qputenv("KORVANA_GATEWAY_KEY", "b3V0cmFjaDE="); // another key than the gateway's
        const testutil::GatewayOutcome outcome = callGateway(gw.url(), request("a", "b"));
        qunsetenv("KORVANA_GATEWAY_KEY");
        QCOMPARE(outcome.kind, QStringLiteral("fault"));
        QCOMPARE(gw.requests().size(), 1);
        QVERIFY(gw.requests().at(0).request.isAbsent());
        QVERIFY2(gw.requests().at(0).error.contains("padding"), qPrintable(gw.requests().at(0).error));
    }

    void programAnswersFromItsDemoData()
    {
        DemoGatewayProcess program;
        QVERIFY2(program.start({}), program.output().constData());

        testutil::GatewayOutcome outcome = callGateway(program.url(), request("login", "getDominio"));
        QCOMPARE(outcome.kind, QStringLiteral("result"));
        QCOMPARE(outcome.value["data"]["dominio"], Value(QStringLiteral("localhost:%1").arg(program.port())));

        // The domain leads back to this gateway, as the sign-in will follow it.
        const QString company = "http://" + outcome.value["data"]["dominio"].toText() + TestGateway::developmentPath();
        outcome = callGateway(company, request("nada", "disso"));
        QCOMPARE(outcome.kind, QStringLiteral("result"));
        QCOMPARE(outcome.value["data"]["errno"], Value(-1));
        QVERIFY(outcome.value["data"]["error"].truthy());
    }

    void programReadsAnotherDataFolder()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("a.b.json"), R"([
            {"when": {"email": "bloqueado@exemplo.com.br"}, "error": {"error": true, "errno": -1000, "msg": "Não"}},
            {"data": {"porta": "${port}"}, "sincronia": 1500, "sincroniaAmazon": 1, "timezone": -10800}
        ])"));
        QVERIFY(writeFile(dir.filePath("c.d.json"),
                          R"({"fault": {"faultCode": "Server.Error", "faultString": "falhou"}})"));
        DemoGatewayProcess program;
        QVERIFY2(program.start({"--data", dir.path()}), program.output().constData());

        testutil::GatewayOutcome outcome = callGateway(program.url(), request("a", "b"));
        QCOMPARE(outcome.kind, QStringLiteral("result"));
        QCOMPARE(outcome.value.toJson(),
                 QStringLiteral(R"({"data":{"porta":"%1"},"sincronia":1500,)"
                                R"("sincroniaAmazon":1,"timezone":-10800})")
                     .arg(program.port())
                     .toUtf8());

        outcome = callGateway(program.url(), request("a", "b", "bloqueado@exemplo.com.br"));
        QCOMPARE(outcome.value.toJson(), QByteArray(R"({"data":{"error":true,"errno":-1000,"msg":"Não"}})"));

        outcome = callGateway(program.url(), request("c", "d"));
        QCOMPARE(outcome.kind, QStringLiteral("fault"));
        QCOMPARE(outcome.value["faultString"], Value("falhou"));

        // The built-in set is not read beside it.
        outcome = callGateway(program.url(), request("login", "getDominio"));
        QCOMPARE(outcome.value["data"]["errno"], Value(-1));
    }

    void programRefusesBadDataFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("not JSON") << "a.b.json" << QByteArray("{data: 1}") << QByteArray("invalid JSON");
        QTest::newRow("not a reply") << "a.b.json" << QByteArray(R"({"dados": 1})") << QByteArray("none of");
        QTest::newRow("badly named") << "ab.json" << QByteArray(R"({"data": 1})") << QByteArray("not named");
    }
    void programRefusesBadDataFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, reason);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(name), text));
        DemoGatewayProcess program;
        QVERIFY(!program.start({"--data", dir.path()}));
        program.process().waitForFinished(10000);
        QCOMPARE(program.process().state(), QProcess::NotRunning);
        QCOMPARE(program.process().exitCode(), 1);
        QVERIFY2(program.output().contains(name.toUtf8()) && program.output().contains(reason),
                 program.output().constData());
    }
};

QTEST_GUILESS_MAIN(TestTestGateway)
#include "tst_testgateway.moc"
