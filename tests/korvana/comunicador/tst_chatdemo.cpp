#include "korvana/ChatState.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/comunicador/Chat.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/SkinnableButton.h"
#include "support/DemoGatewayProcess.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "tst_demoutil.h"

#include <QtTest/QtTest>

using korvana::comunicador::Chat;
using platform::Value;

// The chat of the demo, as scripts/demo runs it: the demo account's sign-in makes the socket transport its chat
// destination names, and that transport connects to the test chat server program with the demo company's key; the
// second demo user's makes the media-server transport, which connects to the test media server program.
class TestChatDemo : public testutil::GuiTest
{
    Q_OBJECT

public:
    TestChatDemo()
        : GuiTest(Gateway::DemoProgram)
    { }

private slots:
    void initTestCase() { GuiTest::initTestCase(); }
    void init() { GuiTest::init(); }
    void cleanup()
    {
        Chat::esvazia();
        GuiTest::cleanup();
    }

    // Signs in as one of the demo's users, with the demo password and company.
    void entra(const QString &email)
    {
        QVERIFY(chatteste::entraComContaDemo(app(), email));
    }

    void demoUserConnects()
    {
        entra(testutil::demoAccount().email);
        QVERIFY(Chat::socket && !Chat::fms);
        QCOMPARE(Chat::socket->host(), QString("127.0.0.1"));
        QCOMPARE(Chat::socket->port(), 5222);
        QVERIFY(!Chat::socket->isHttp());

        // The demo's chat server, on a port of the test's own: the transport is made again towards it.
        testutil::DemoGatewayProcess servidor(
            testutil::DemoGatewayProcess::tool(QStringLiteral("testchat"), QStringLiteral("korvana-testchat")));
        QVERIFY2(servidor.start(), servidor.output().constData());
        app().chatPorta = QString::number(servidor.port());
        Chat::criaTransporteDaSessao();
        Chat::socket->pblConectar();
        QTRY_VERIFY(Chat::socket->timerSinalizarConectado()->isActive());
        QCOMPARE(app().chat().btnStatusConexao->label(), Chat::Online);
        QVERIFY(Chat::socket->conexaoConnected());

        Chat::socket->pblDesconectar();
        QTRY_COMPARE(app().chat().btnStatusConexao->label(), Chat::Offline);
        QByteArray registro;
        QTRY_VERIFY((registro += servidor.process().readAll()).contains(": desconectar"));
        QVERIFY2(registro.contains(": conectar") && !registro.contains("refused"), registro.constData());
        // What the server logs names kinds, never the key.
        QVERIFY(!registro.contains("acme-demo"));
    }

    void mediaServerUserConnects()
    {
        const QString email = testutil::demoAccount().emailMediaServer;
        QVERIFY(!email.isEmpty());
        entra(email);
        QVERIFY(Chat::fms && !Chat::socket);
        QCOMPARE(Chat::fms->endereco(), QString("rtmp://127.0.0.1:2038/acme_novo"));
        QCOMPARE(Chat::fms->operador["nome"], Value("Bruno Lima"));

        // The demo's media server, on a port of the test's own: the transport is made again towards it.
        testutil::DemoGatewayProcess servidor(testutil::DemoGatewayProcess::tool(
            QStringLiteral("testmediaserver"), QStringLiteral("korvana-testmediaserver")));
        QVERIFY2(servidor.start(), servidor.output().constData());
        korvana::comunicador::ChatFms::Ajustes ajustes;
        ajustes.portaRtmp = servidor.port();
        Chat::instala(new korvana::comunicador::ChatFms(Chat::sessaoAtual(), &app(), ajustes));
        Chat::fms->pblConectar();
        QTRY_COMPARE(app().chat().btnStatusConexao->label(), Chat::Online);
        QVERIFY(Chat::fms->conexaoConnected());

        Chat::fms->pblDesconectar();
        QTRY_COMPARE(app().chat().btnStatusConexao->label(), Chat::Offline);
        QByteArray registro;
        QTRY_VERIFY((registro += servidor.process().readAll()).contains("left"));
        QVERIFY2(registro.contains("client 1 connected") && registro.contains("called desconectar")
                     && !registro.contains("refused"),
                 registro.constData());
        QVERIFY(!registro.contains("acme-demo"));
    }
};

QTEST_MAIN(TestChatDemo)
#include "tst_chatdemo.moc"
