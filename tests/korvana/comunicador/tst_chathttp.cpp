#include "korvana/ChatState.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/comunicador/Chat.h"
#include "korvana/comunicador/Comunicacao.h"
#include "platform/device/Device.h"
#include "skins/SkinnableButton.h"
#include "support/AppFixture.h"
#include "support/ValueTestUtils.h"
#include "testchat/TestChatServer.h"
#include "tst_chatutil.h"

#include <QPointer>
#include <QtTest/QtTest>

#include <optional>

using korvana::comunicador::Chat;
using korvana::comunicador::ChatSocket;
using platform::Value;
using testutil::ChatHttpRequest;
using testutil::ChatSession;
using testutil::json;

using namespace chatteste;

// The socket transport in HTTP mode against the test chat server: the handshake by request, the queue of objects
// while a request is under way, the polls, the retries and giving up, and silence after a disconnection.
class TestChatHttp : public TesteDoSocket
{
    Q_OBJECT

    const std::vector<ChatHttpRequest> &pedidos() const { return server->httpRequests(); }
    QStringList tipos(size_t desde = 0) const
    {
        QStringList out;
        for (size_t i = desde; i < pedidos().size(); ++i)
            out << (pedidos()[i].failed ? QStringLiteral("falha") : pedidos()[i].kind);
        return out;
    }
    // The transport of a session whose chat port is 8080, its requests sent to the test server.
    void cria(int reenvio = rapidos().reenvio)
    {
        // Keep-alives slower than the polls, which are what these tests follow.
        ChatSocket::Tempos tempos = rapidos();
        tempos.sinalizarConectado = 60000;
        tempos.reenvio = reenvio;
        TesteDoSocket::cria(QStringLiteral("8080"), tempos);
        QVERIFY(socket->isHttp());
        socket->http()->setAddress(QStringLiteral("127.0.0.1"), server->httpPort());
    }
    ChatSession *conecta()
    {
        cria();
        return conectaEAguarda();
    }

private slots:
    void init() { QVERIFY(prepara(-1, 0)); }
    void cleanup() { encerra(); }

    // "inicio" as the first request; `conectar` waits behind its reply and goes a moment later; then a poll follows
    // each reply that found nothing to send, every object naming its connection.
    void handshakeAndPolling()
    {
        cria();
        socket->pblConectar();
        QVERIFY(online());
        QVERIFY(socket->urlLoaderLoading());
        QTRY_VERIFY(tipos().size() >= 5);
        QCOMPARE(tipos().mid(0, 5),
                 QStringList({"inicio", "conectar", "obterObjetos", "obterObjetos", "obterObjetos"}));
        ChatSession *sessao = server->session(codconexao());
        QVERIFY(sessao && sessao->accepted);
        for (const Value &objeto : sessao->received)
            QCOMPARE(objeto["operador"]["codconexao"], Value(codconexao()));
        // The polls keep their distance: each comes a poll's wait after the reply before it.
        for (size_t i = 3; i < 5; ++i)
            QVERIFY2(pedidos()[i].at - pedidos()[i - 1].at >= rapidos().obterObjetos - 20,
                     qPrintable(QString::number(pedidos()[i].at - pedidos()[i - 1].at)));
        QVERIFY(socket->conexaoConnected());
    }

    // Objects sent while a request is under way wait, and leave one per reply, in the order they were sent.
    void queueKeepsOrder()
    {
        ChatSession *sessao = conecta();
        QVERIFY(sessao);
        QTRY_VERIFY(!socket->urlLoaderLoading());
        const size_t antes = pedidos().size();
        for (const char *texto : {"1", "2", "3"})
            socket->enviarToOperador(Value::record({{"tipo", "mensagem"}, {"mensagem", texto}}));
        QVERIFY(socket->urlLoaderLoading());
        QCOMPARE(socket->dataQueueSize(), 2);
        // No poll while objects leave: it follows the reply that finds nothing more to send.
        QVERIFY(!socket->timerObterObjetos()->isActive());
        QTRY_COMPARE(sessao->receivedOf("enviarToOperador").size(), size_t(3));
        QStringList textos;
        for (const Value &objeto : sessao->receivedOf("enviarToOperador"))
            textos << objeto["mensagem"]["mensagem"].toText();
        QCOMPARE(textos, QStringList({"1", "2", "3"}));
        QCOMPARE(tipos(antes).mid(0, 3), QStringList({"enviarToOperador", "enviarToOperador", "enviarToOperador"}));
        QTRY_COMPARE(tipos(antes).value(3), QString("obterObjetos"));
    }

    // What the server has for the client comes with the reply to whatever request; an empty reply carries nothing.
    void repliesCarryObjects()
    {
        ChatSession *sessao = conecta();
        QVERIFY(sessao);
        app().chat().comunicador().setJanelaAtiva(QStringLiteral("0"));
        Value objeto = marca("onEnviadoFromOperador");
        objeto.set("mensagem", json(R"({"tipo":"mensagem","idjanela":"acme_12_57@","codusuario":57,
            "idmensagem":"m1","dataenviou":5})"));
        server->send(sessao, objeto);
        server->send(sessao, objeto);
        QTRY_COMPARE(app().chat().oMsgNova.size(), 2);
        QTRY_COMPARE(sessao->receivedOf("enviarCRecToOperador").size(), size_t(2));
    }

    // Five failed requests in a row are sent again; the sixth gives the connection up, and the next connection,
    // while the count stands, gives up at its first failure.
    void failures()
    {
        ChatSession *sessao = conecta();
        QVERIFY(sessao);
        QTRY_VERIFY(!socket->urlLoaderLoading());
        size_t antes = pedidos().size();
        server->failHttpRequests(5);
        QTRY_VERIFY(tipos(antes).size() >= 6);
        QCOMPARE(tipos(antes).mid(0, 6), QStringList({"falha", "falha", "falha", "falha", "falha", "obterObjetos"}));
        QVERIFY(online());
        QTRY_COMPARE(socket->contErrosHttp(), 0);

        QTRY_VERIFY(!socket->urlLoaderLoading());
        antes = pedidos().size();
        QSignalSpy status(socket.data(), &ChatSocket::statusAlterado);
        server->failHttpRequests(7);
        QTRY_COMPARE(status.size(), 1);
        QVERIFY(!online());
        QCOMPARE(tipos(antes), QStringList(6, "falha"));
        QVERIFY(!socket->conexaoConnected());
        QVERIFY(socket->timerReconexao()->isActive());
        // The reconnection's "inicio" fails once: offline again at once, and another reconnection later.
        QTRY_VERIFY(socket->timerSinalizarConectado()->isActive());
        QList<bool> vistos;
        for (const QList<QVariant> &s : status)
            vistos << s[0].toBool();
        QCOMPARE(vistos, QList<bool>({false, true, false, true}));
        QVERIFY(online());
        QCOMPARE(tipos(antes).mid(6), QStringList({"falha", "inicio", "conectar"}));
        // The same session, connected again under its connection id.
        QVERIFY(server->session(codconexao()) == sessao);
        QCOMPARE(sessao->receivedOf("conectar").size(), size_t(2));
    }

    // After a disconnection nothing more is sent: not a poll, not a retry, and a late reply starts nothing.
    void silentAfterDisconnect_data()
    {
        QTest::addColumn<bool>("reenvio"); // a failed request waits to be sent again when the user disconnects
        QTest::newRow("nothing under way") << false;
        QTest::newRow("a retry waiting") << true;
    }
    void silentAfterDisconnect()
    {
        QFETCH(bool, reenvio);
        // Retries later than the close, so that one can wait past it.
        cria(8 * rapidos().desconexao);
        ChatSession *sessao = conectaEAguarda();
        QVERIFY(sessao);
        QTRY_VERIFY(!socket->urlLoaderLoading());
        if (reenvio) {
            server->failHttpRequests(1);
            QTRY_COMPARE(socket->contErrosHttp(), 1);
        }
        socket->pblDesconectar();
        QTRY_VERIFY(!online());
        // The server is told unless the request under way failed: then `desconectar` waits behind it and is lost.
        QTRY_COMPARE(tipos().last(), QString(reenvio ? "falha" : "desconectar"));
        const size_t depois = pedidos().size();
        QTest::qWait(3 * rapidos().obterObjetos + rapidos().reconexao);
        QCOMPARE(pedidos().size(), depois);
        QVERIFY(!socket->timerObterObjetos()->isActive());
        QVERIFY(!socket->conexaoConnected());

        // Connecting again starts a new handshake.
        socket->pblConectar();
        QTRY_VERIFY(socket->timerSinalizarConectado()->isActive());
        QCOMPARE(tipos(depois).mid(0, 2), QStringList({"inicio", "conectar"}));
    }
};

QTEST_MAIN(TestChatHttp)
#include "tst_chathttp.moc"
