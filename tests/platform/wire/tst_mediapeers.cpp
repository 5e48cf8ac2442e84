// Independent peers on loopback: Debian's python3-librtmp as a client of our test media server, and nginx with its
// RTMP module as a server for our connection. scripts/setup installs both; a missing one fails the test.

#include "platform/wire/MediaConnection.h"
#include "testmediaserver/ChatMediaApplication.h"
#include "testmediaserver/MediaServerClient.h"
#include "testmediaserver/TestMediaServer.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest/QtTest>

using platform::MediaConnection;
using platform::Value;

namespace {

const QString Python = QStringLiteral("/usr/bin/python3");
const QString Nginx = QStringLiteral("/usr/sbin/nginx");
const QString RtmpModule = QStringLiteral("/usr/lib/nginx/modules/ngx_rtmp_module.so");

// The python client: connects with the chat's five arguments, makes one call that waits for its result, waits for
// the server's welcome call, and prints what it got, one fact a line; exit code 3 when the server refused it.
const char *PythonClient = R"(import sys, librtmp
url, key = sys.argv[1], sys.argv[2]
conn = librtmp.RTMP(url, timeout=10, connect_data=[
    "acme", {"sigla": "acme", "codusuario": "77", "nome": "Peer"}, None, {"sigla": "acme", "hash": key}, []])
welcome = []
@conn.invoke_handler
def onConnectOperador(*args):
    welcome.append(args)
try:
    conn.connect()  # sends connect without waiting: a refusal shows on the next read
    result = conn.remote_method("enviarToOperador", block=True)({"tipo": "mensagem", "idjanela": "acme_12_77@", "texto": "ola"})
    print("result", result["tipo"], result["texto"], result["dataenviou"] > 0)
    if not welcome:
        conn.process_packets(invoked_method="onConnectOperador", timeout=10)
except librtmp.RTMPError as e:
    print("refused", e)
    sys.exit(3)
print("welcome", len(welcome[0]), [len(a) for a in welcome[0]])
conn.close()
)";

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

bool waitForPort(quint16 port)
{
    return QTest::qWaitFor(
        [port] {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            return socket.waitForConnected(100);
        },
        10000);
}

} // namespace

class TestMediaPeers : public QObject
{
    Q_OBJECT

private slots:
    // librtmp connects to our server with the chat's arguments, gets its call's result and the server's call; with
    // a wrong company key our server refuses it.
    void librtmpClient()
    {
        if (!QFile::exists(Python)
            || QProcess::execute(Python, {QStringLiteral("-c"), QStringLiteral("import librtmp")}))
            QFAIL("python3-librtmp is missing: run scripts/setup");
        testutil::TestMediaServer server;
        testutil::ChatMediaApplication chat(server, QStringLiteral("peer-key"));
        QVERIFY(server.listen(0, -1));
        QTemporaryDir dir;
        QFile script(dir.filePath(QStringLiteral("client.py")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(PythonClient);
        script.close();

        const auto run = [&](const QString &key) {
            QProcess python;
            python.start(Python, {script.fileName(), server.url(false, QStringLiteral("acme_novo")), key});
            [&python] {
                QVERIFY(python.waitForStarted());
            }();
            if (!QTest::qWaitFor([&python] { return python.state() == QProcess::NotRunning; }, 30000)) {
                python.kill();
                python.waitForFinished();
            }
            return std::pair{python.exitCode(),
                             QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError())};
        };

        const auto [code, output] = run(QStringLiteral("peer-key"));
        QVERIFY2(code == 0, qPrintable(output));
        QVERIFY2(output.contains(QLatin1StringView("result mensagem ola True\n")), qPrintable(output));
        QVERIFY2(output.contains(QLatin1StringView("welcome 3 [0, 0, 0]\n")), qPrintable(output));
        const auto calls = server.callsOf(QStringLiteral("enviarToOperador"));
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(calls[0].arguments[0].get(u"texto").textValue(), QStringLiteral("ola"));
        QCOMPARE(calls[0].arguments[0].get(u"idjanela").textValue(), QStringLiteral("acme_12_77@"));

        const auto [refusedCode, refusedOutput] = run(QStringLiteral("wrong"));
        QVERIFY2(refusedCode == 3, qPrintable(refusedOutput));
        QCOMPARE(chat.refusedConnects(), 1);
    }

    // nginx's RTMP module takes our handshake, accepts our connect (announcing its own chunk size and windows on
    // the way) and sees us close.
    void nginxServer()
    {
        if (!QFile::exists(Nginx) || !QFile::exists(RtmpModule))
            QFAIL("nginx or libnginx-mod-rtmp is missing: run scripts/setup");
        QTemporaryDir dir;
        const quint16 port = freePort();
        QFile config(dir.filePath(QStringLiteral("nginx.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("load_module %1;\n"
                                    "daemon off;\nmaster_process off;\nworker_processes 1;\n"
                                    "pid %2/nginx.pid;\nerror_log %2/error.log info;\n"
                                    "events { worker_connections 32; }\n"
                                    "rtmp { server { listen 127.0.0.1:%3; chunk_size 4000;\n"
                                    "    application chat { live on; } } }\n")
                         .arg(RtmpModule, dir.path())
                         .arg(port)
                         .toUtf8());
        config.close();
        QProcess nginx;
        nginx.setProcessChannelMode(QProcess::MergedChannels);
        nginx.start(Nginx,
                    {QStringLiteral("-p"), dir.path(), QStringLiteral("-c"), config.fileName(), QStringLiteral("-e"),
                     dir.filePath(QStringLiteral("error.log"))});
        QVERIFY(nginx.waitForStarted());
        const auto stop = qScopeGuard([&nginx] {
            nginx.terminate();
            if (!nginx.waitForFinished(5000)) {
                nginx.kill();
                nginx.waitForFinished();
            }
        });
        QVERIFY2(waitForPort(port), nginx.readAll().constData());

        MediaConnection connection;
        QSignalSpy statuses(&connection, &MediaConnection::status);
        connection.connectTo(QUrl(QStringLiteral("rtmp://127.0.0.1:%1/chat").arg(port)),
                             {Value("acme"), Value::record({{QStringLiteral("codusuario"), "12"}}), Value::null()});
        QTRY_COMPARE_WITH_TIMEOUT(statuses.size(), 1, 10000);
        QCOMPARE(statuses.at(0).at(0).value<MediaConnection::Status>(), MediaConnection::Status::Connected);
        QCOMPARE(statuses.at(0).at(1).value<Value>().get(u"code").textValue(),
                 QStringLiteral("NetConnection.Connect.Success"));
        // A call nginx does not know is answered or ignored, but the connection stands.
        QVERIFY(connection.call(QStringLiteral("sinalizarConectado")));
        QTest::qWait(200);
        QVERIFY(connection.isConnected());

        connection.close();
        QTRY_COMPARE(statuses.size(), 2);
        QCOMPARE(statuses.at(1).at(0).value<MediaConnection::Status>(), MediaConnection::Status::Closed);
        QFile log(dir.filePath(QStringLiteral("error.log")));
        QTRY_VERIFY_WITH_TIMEOUT(
            [&log] {
                if (!log.open(QIODevice::ReadOnly))
                    return false;
                const QByteArray text = log.readAll();
                log.close();
                return text.contains("connect: app='chat'") && text.contains("disconnect");
            }(),
            5000);
    }
};

QTEST_GUILESS_MAIN(TestMediaPeers)
#include "tst_mediapeers.moc"
