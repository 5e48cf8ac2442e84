#include "platform/wire/ChatHttpConnection.h"
#include "platform/wire/ChatTcpConnection.h"
#include "support/GatewayProbe.h"
#include "support/SilentPort.h"
#include "testgateway/LoopbackHttpServer.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest/QtTest>

using platform::ChatHttpConnection;
using platform::ChatTcpConnection;

// The socket chat's two ways to the server: the TCP connection with its time-out and bounded reads, and the HTTP
// requests to /http-bind whose replies end with their connection's generation.
class TestChatConnection : public QObject
{
    Q_OBJECT

    // A loopback server that keeps the last connection it accepted.
    struct Peer
    {
        QTcpServer server;
        QPointer<QTcpSocket> socket;
        QByteArray received;
        Peer()
        {
            server.listen(QHostAddress::LocalHost);
            QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
                socket = server.nextPendingConnection();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] { received += socket->readAll(); });
            });
        }
    };

private slots:
    void tcpExchangesBytes()
    {
        Peer peer;
        ChatTcpConnection connection;
        QSignalSpy opened(&connection, &ChatTcpConnection::opened);
        QSignalSpy received(&connection, &ChatTcpConnection::received);
        QSignalSpy ended(&connection, &ChatTcpConnection::ended);
        QVERIFY(!connection.write("early"));
        connection.open(QStringLiteral("127.0.0.1"), peer.server.serverPort());
        QVERIFY(connection.isOpening());
        QTRY_COMPARE(opened.size(), 1);
        QVERIFY(connection.isOpen());
        QVERIFY(connection.write("inicio"));
        QTRY_COMPARE(peer.received, QByteArray("inicio"));

        // A flood comes in bounded pieces, all of it, in order.
        QByteArray flood(300 * 1024, '\0');
        for (qsizetype i = 0; i < flood.size(); ++i)
            flood[i] = char('a' + i % 26);
        QTRY_VERIFY(peer.socket);
        peer.socket->write(flood);
        peer.socket->write("end");
        peer.socket->flush();
        peer.socket->disconnectFromHost();
        QTRY_COMPARE(ended.size(), 1);
        QByteArray all;
        for (const QList<QVariant> &piece : received) {
            const QByteArray bytes = piece[0].toByteArray();
            QVERIFY(bytes.size() <= ChatTcpConnection::ReadPiece);
            all += bytes;
        }
        QVERIFY(received.size() >= 5);
        QCOMPARE(all, flood + "end");
        QCOMPARE(ended[0][0].value<ChatTcpConnection::End>(), ChatTcpConnection::End::ClosedByPeer);
        QVERIFY(!connection.isOpen() && !connection.isOpening());
        QTest::qWait(50);
        QCOMPARE(ended.size(), 1);
    }

    void tcpFailures_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<ChatTcpConnection::End>("fim");
        QTest::newRow("refused") << "refused" << ChatTcpConnection::End::NetworkError;
        QTest::newRow("no answer in time") << "silent" << ChatTcpConnection::End::TimedOut;
    }
    void tcpFailures()
    {
        QFETCH(QString, caso);
        QFETCH(ChatTcpConnection::End, fim);
        testutil::SilentPort silent;
        QVERIFY(silent.ok());
        ChatTcpConnection connection;
        connection.setConnectTimeoutMs(300);
        QSignalSpy opened(&connection, &ChatTcpConnection::opened);
        QSignalSpy ended(&connection, &ChatTcpConnection::ended);
        connection.open(QStringLiteral("127.0.0.1"), caso == "silent" ? silent.port() : testutil::freePort());
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(ended[0][0].value<ChatTcpConnection::End>(), fim);
        QCOMPARE(opened.size(), 0);
        QVERIFY(!connection.isOpening());
        QTest::qWait(400);
        QCOMPARE(ended.size(), 1);
    }

    // After close(), nothing more comes of the connection: not what the peer still sends, nor its close; a new
    // open() drops the attempt before it the same way.
    void tcpCloseIsSilent()
    {
        Peer peer;
        ChatTcpConnection connection;
        QSignalSpy opened(&connection, &ChatTcpConnection::opened);
        QSignalSpy received(&connection, &ChatTcpConnection::received);
        QSignalSpy ended(&connection, &ChatTcpConnection::ended);
        connection.open(QStringLiteral("127.0.0.1"), peer.server.serverPort());
        QTRY_COMPARE(opened.size(), 1);
        QTRY_VERIFY(peer.socket);
        connection.write("bye");
        connection.close();
        QTRY_COMPARE(peer.received, QByteArray("bye")); // what was written still went
        QTRY_VERIFY(!peer.socket || peer.socket->state() == QAbstractSocket::UnconnectedState);
        QCOMPARE(received.size(), 0);
        QCOMPARE(ended.size(), 0);

        connection.open(QStringLiteral("127.0.0.1"), peer.server.serverPort());
        connection.open(QStringLiteral("127.0.0.1"), peer.server.serverPort());
        QTRY_COMPARE(opened.size(), 2);
        QTest::qWait(50);
        QCOMPARE(opened.size(), 2);
        QCOMPARE(ended.size(), 0);
    }

    void httpOutcomes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<qsizetype>("tamanho"); // of the body answered
        QTest::addColumn<QString>("esperado"); // "replied", "network", "security"
        QTest::newRow("reply") << 200 << false << qsizetype(12) << "replied";
        QTest::newRow("empty reply") << 200 << false << qsizetype(0) << "replied";
        QTest::newRow("server error") << 500 << false << qsizetype(5) << "network";
        QTest::newRow("not found") << 404 << false << qsizetype(5) << "network";
        QTest::newRow("forbidden") << 403 << false << qsizetype(5) << "security";
        QTest::newRow("reset") << 200 << true << qsizetype(0) << "network";
        QTest::newRow("past the size limit")
            << 200 << false << qsizetype(ChatHttpConnection::MaxReplyBytes + 1) << "network";
    }
    void httpOutcomes()
    {
        QFETCH(int, status);
        QFETCH(bool, reset);
        QFETCH(qsizetype, tamanho);
        QFETCH(QString, esperado);
        testutil::LoopbackHttpServer server;
        QVERIFY(server.listen());
        QList<testutil::HttpRequest> pedidos;
        const QByteArray corpo(tamanho, 'x');
        server.setHandler([&](const testutil::HttpRequest &request) {
            pedidos << request;
            testutil::HttpAnswer answer{status, "text/xml", corpo};
            answer.reset = reset;
            return answer;
        });
        ChatHttpConnection connection;
        connection.setAddress(QStringLiteral("127.0.0.1"), server.port());
        QCOMPARE(connection.url().toString(), QString("http://127.0.0.1:%1/http-bind").arg(server.port()));
        QSignalSpy replied(&connection, &ChatHttpConnection::replied);
        QSignalSpy failed(&connection, &ChatHttpConnection::failed);
        connection.post("<root><objeto>AA==</objeto></root>");
        QCOMPARE(connection.running(), 1);
        QTRY_COMPARE(replied.size() + failed.size(), 1);
        QCOMPARE(connection.running(), 0);
        // Qt's network layer tries a reset request once more on its own.
        QVERIFY(pedidos.size() == 1 || (reset && pedidos.size() == 2));
        QCOMPARE(pedidos[0].method, QByteArray("POST"));
        QCOMPARE(pedidos[0].path, QString("/http-bind"));
        QCOMPARE(pedidos[0].body, QByteArray("<root><objeto>AA==</objeto></root>"));
        if (esperado == "replied") {
            QCOMPARE(replied[0][0].toByteArray(), corpo);
        } else {
            QCOMPARE(failed.size(), 1);
            QCOMPARE(failed[0][0].value<ChatHttpConnection::Failure>(),
                     esperado == "security" ? ChatHttpConnection::Failure::SecurityError
                                            : ChatHttpConnection::Failure::NetworkError);
        }
    }

    // A request that goes without a byte moving fails once its time is up.
    void httpTransferTimeout()
    {
        testutil::LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.setHandler([](const testutil::HttpRequest &) {
            testutil::HttpAnswer answer{200, "text/xml", "late"};
            answer.delayMs = 3000;
            return answer;
        });
        ChatHttpConnection connection;
        connection.setTransferTimeoutMs(300);
        connection.setAddress(QStringLiteral("127.0.0.1"), server.port());
        QSignalSpy replied(&connection, &ChatHttpConnection::replied);
        QSignalSpy failed(&connection, &ChatHttpConnection::failed);
        connection.post("poll");
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(replied.size(), 0);
    }

    // close() ends a generation: the request still reaches the server, its reply is dropped; requests made after it
    // are answered as usual.
    void httpCloseDropsReplies()
    {
        testutil::LoopbackHttpServer server;
        QVERIFY(server.listen());
        QList<QByteArray> corpos;
        server.setHandler([&](const testutil::HttpRequest &request) {
            corpos << request.body;
            testutil::HttpAnswer answer{200, "text/xml", "re:" + request.body};
            answer.delayMs = request.body == "old" ? 300 : 0;
            return answer;
        });
        ChatHttpConnection connection;
        connection.setAddress(QStringLiteral("127.0.0.1"), server.port());
        QSignalSpy replied(&connection, &ChatHttpConnection::replied);
        QSignalSpy failed(&connection, &ChatHttpConnection::failed);
        connection.post("old");
        QTRY_COMPARE(corpos.size(), 1);
        connection.close();
        QCOMPARE(connection.running(), 0);
        connection.post("new");
        QTRY_COMPARE(replied.size(), 1);
        QCOMPARE(replied[0][0].toByteArray(), QByteArray("re:new"));
        QTest::qWait(500);
        QCOMPARE(replied.size(), 1);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(corpos, QList<QByteArray>({"old", "new"}));
    }
};

QTEST_MAIN(TestChatConnection)
#include "tst_chatconnection.moc"
