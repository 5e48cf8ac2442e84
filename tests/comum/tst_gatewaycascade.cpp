#include "comum/AMF.h"
#include "comum/MessageDlg.h"
#include "comum/language.h"
#include "korvana/KorvanaMobile.h"
#include "platform/device/Device.h"
#include "platform/shell/BusyOverlay.h"
#include "platform/wire/Settings.h"
#include "support/AppFixture.h"
#include "support/GatewayProbe.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QSslSocket>
#include <QTimer>
#include <QtTest/QtTest>

#include <optional>

using comum::AMF;
using comum::language;
using comum::MessageDlg;
using platform::Value;
using testutil::GatewayReply;
using testutil::json;
using testutil::TestGateway;

Q_DECLARE_METATYPE(testutil::GatewayReply::Damage)

namespace {

// Everything a running test prints, to show that a secret never reaches the log.
QStringList g_log;
void registra(QtMsgType, const QMessageLogContext &, const QString &texto)
{
    g_log.append(texto);
}

} // namespace

// How a request ends when it fails: the box the user sees, the callbacks, the busy indicator, the idle timer.
class TestGatewayCascade : public testutil::GuiTest
{
    Q_OBJECT

    QList<Value> respostas;
    QList<Value> erros;

    platform::BusyOverlay *espera() { return app().componenteWait(); }

    // The idle timer as the profile installation leaves it, stopped here so that a restart shows.
    QTimer *timerParado()
    {
        auto *timer = new QTimer(&app());
        timer->setInterval(300000);
        app().timerIdle = timer;
        return timer;
    }

    void envia(const QString &url, bool showError)
    {
        app().strCaminhoGateway = url;
        AMF::send(&app(), "hd_ticket", "getTickets", [this](const Value &d) { respostas.append(d); }, {},
                  {.showError = showError, .getError = [this](const Value &v) {
                       erros.append(v);
                   }});
    }

    void confere(const QString &caixa, int tipo)
    {
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QVERIFY(respostas.isEmpty());
        QCOMPARE(erros.size(), 1);
        QVERIFY(espera()->isHidden());
        const QList<testutil::Caixa> caixas = testutil::caixas(app().activeView());
        if (caixa.isEmpty()) {
            QCOMPARE(caixas.size(), 0);
        } else {
            QCOMPARE(caixas.size(), 1);
            QCOMPARE(caixas.at(0).texto, caixa);
            QCOMPARE(caixas.at(0).tipo, tipo);
        }
        QTRY_COMPARE(gw.openConnections(), 0);
    }

private slots:
    void init()
    {
        respostas.clear();
        erros.clear();
        GuiTest::init();
    }
    void cleanup()
    {
        qunsetenv("KORVANA_GATEWAY_KEY");
        GuiTest::cleanup();
    }

    // An error reply: the first matching rule chooses the box; the server's own words and "inativada" are shown even
    // when the caller asked for no error boxes. The error callback gets the error record, the reply callback
    // nothing, the idle timer is restarted and the profile's clock left alone.
    void errorReply_data()
    {
        QTest::addColumn<QByteArray>("erro");
        QTest::addColumn<bool>("showError");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<int>("tipo");
        const QString inativada = language::lg(10152) + " #1072\n\n" + language::lg(10000);
        QTest::newRow("server's words, information, silent request")
            << QByteArray(R"({"error":true,"errno":-1000,"msg":"Ticket encerrado.","tipo":1001})") << false
            << "Ticket encerrado." << 1001;
        QTest::newRow("server's words, errno and tipo as text")
            << QByteArray(R"({"error":true,"errno":"-1000","msg":"Ticket encerrado.","tipo":"1001"})") << false
            << "Ticket encerrado." << 1001;
        QTest::newRow("server's words without tipo: an error box")
            << QByteArray(R"({"error":true,"errno":-1000,"msg":"Sem acesso."})") << true << "Sem acesso." << 1003;
        QTest::newRow("server's words, tipo 0: an error box")
            << QByteArray(R"({"error":"1","errno":-1000,"msg":"Sem acesso.","tipo":0})") << true << "Sem acesso."
            << 1003;
        QTest::newRow("inativada, silent request")
            << QByteArray(R"({"error":true,"errno":3,"msg":"inativada"})") << false << inativada << 1003;
        QTest::newRow("inativada") << QByteArray(R"({"error":1,"errno":3,"msg":"inativada"})") << true << inativada
                                   << 1003;
        QTest::newRow("session gone") << QByteArray(R"({"error":true,"errno":-1,"msg":"secao"})") << true
                                      << language::lg(10110) << 1003;
        QTest::newRow("any other, silent request")
            << QByteArray(R"({"error":true,"errno":-1,"msg":"secao"})") << false << QString() << 0;
    }
    void errorReply()
    {
        QFETCH(QByteArray, erro);
        QFETCH(bool, showError);
        QFETCH(QString, caixa);
        QFETCH(int, tipo);
        const char *perfil = R"({"codusuario":"51","sincronia":99,"sincroniaAmazon":4,"timezone":42})";
        fx->signIn(json(perfil));
        QTimer *idle = timerParado();
        const Value registro = json(erro.constData());
        gw.on("hd_ticket.getTickets", [registro](const Value &) {
            return GatewayReply::success(registro, {1500, 1, -10800});
        });
        envia(gw.url(), showError);
        confere(caixa, tipo);
        QVERIFY(testutil::sameData(erros.at(0), registro));
        QVERIFY(idle->isActive());
        QCOMPARE(testutil::canonicalJson(app().aUserLogged), testutil::canonicalJson(json(perfil)));
    }

    // Failures on the way: a fault or an unreadable reply shows 10110, a failed connection 10108, a security error
    // nothing; each only where the caller allows error boxes, and each calls the error callback once. Only a reply
    // that came back restarts the idle timer.
    void failures_data()
    {
        QTest::addColumn<QString>("como");
        QTest::addColumn<bool>("showError");
        QTest::addColumn<int>("texto"); // catalogue key of the box, 0 for none
        QTest::addColumn<bool>("reinicia");
        QTest::newRow("fault") << "fault" << true << 10110 << false;
        QTest::newRow("fault, silent request") << "fault" << false << 0 << false;
        QTest::newRow("refused") << "refused" << true << 10108 << false;
        QTest::newRow("refused, silent request") << "refused" << false << 0 << false;
        QTest::newRow("HTTP 500") << "500" << true << 10108 << false;
        QTest::newRow("reset") << "reset" << true << 10108 << false;
        QTest::newRow("not a remoting packet") << "not a packet" << true << 10108 << false;
        QTest::newRow("no gateway address") << "no address" << true << 10108 << false;
        QTest::newRow("bad padding") << "padding" << true << 10110 << true;
        QTest::newRow("damaged deflate") << "zlib" << true << 10110 << true;
        QTest::newRow("not JSON") << "not json" << true << 10110 << true;
        QTest::newRow("not a byte array") << "not bytes" << true << 10110 << true;
        QTest::newRow("not a byte array, silent request") << "not bytes" << false << 0 << true;
        QTest::newRow("security error") << "tls" << true << 0 << false;
    }
    void failures()
    {
        QFETCH(QString, como);
        QFETCH(bool, showError);
        QFETCH(int, texto);
        QFETCH(bool, reinicia);
        QTimer *idle = timerParado();
        QString url = gw.url();
        const auto responde = [this](GatewayReply reply) {
            gw.on("hd_ticket.getTickets", [reply](const Value &) { return reply; });
        };
        if (como == "fault")
            responde(GatewayReply::fault(json(R"({"faultCode":"Server.Error","faultString":"falhou"})")));
        else if (como == "refused")
            url = QStringLiteral("http://127.0.0.1:%1/korvana/services/handlernew.php").arg(testutil::freePort());
        else if (como == "500")
            responde(GatewayReply::httpStatus(500));
        else if (como == "reset")
            responde(GatewayReply::reset());
        else if (como == "not a packet")
            responde(GatewayReply::damaged(GatewayReply::Damage::NotAPacket));
        else if (como == "no address")
            url.clear();
        else if (como == "padding")
            responde(GatewayReply::damaged(GatewayReply::Damage::Padding));
        else if (como == "zlib")
            responde(GatewayReply::damaged(GatewayReply::Damage::ZlibHeader));
        else if (como == "not json")
            responde(GatewayReply::damaged(GatewayReply::Damage::NotJson));
        else if (como == "not bytes")
            responde(GatewayReply::damaged(GatewayReply::Damage::NotBytes));
        else if (como == "tls") {
            if (!QSslSocket::supportsSsl())
                QSKIP("no TLS backend");
            url = QStringLiteral("https://127.0.0.1:%1/services/handlernew.php").arg(gw.port());
        }

        envia(url, showError);
        QVERIFY(!espera()->isHidden());
        confere(texto ? language::lg(texto) : QString(), MessageDlg::ERRO);
        QVERIFY(erros.at(0).isRecord());
        if (como == "fault")
            QCOMPARE(erros.at(0)["faultString"], Value("falhou"));
        if (como == "tls")
            QCOMPARE(erros.at(0)["type"], Value("securityError"));
        QCOMPARE(idle->isActive(), reinicia);
    }

    // Only its reply ends a request that waits: while the gateway takes its time the busy indicator stays, no box
    // shows and no callback runs.
    void slowReplyKeepsWaiting()
    {
        gw.on("hd_ticket.getTickets", [](const Value &) { return GatewayReply::success(5).delayed(300); });
        envia(gw.url(), true);
        QTRY_COMPARE(gw.requests().size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(AMF::emAndamento(), 1);
        QVERIFY(!espera()->isHidden());
        QVERIFY(erros.isEmpty() && respostas.isEmpty());
        QVERIFY(testutil::caixas(app().activeView()).isEmpty());
        QTRY_COMPARE(respostas.size(), 1);
        QCOMPARE(respostas.at(0), Value(5));
        QVERIFY(erros.isEmpty());
        QVERIFY(espera()->isHidden());
    }

    // A key setting that is no key fails every request cleanly, sends nothing, and the key is nowhere to be seen.
    void invalidKey_data()
    {
        QTest::addColumn<QByteArray>("chave");
        QTest::addColumn<bool>("showError");
        QTest::newRow("not base64") << QByteArray("segredo-ruim") << true;
        QTest::newRow("not 8 bytes") << QByteArray("c2VncmVkb3J1aW0=") << true;
        QTest::newRow("not 8 bytes, silent request") << QByteArray("c2VncmVkb3J1aW0=") << false;
    }
    void invalidKey()
    {
        QFETCH(QByteArray, chave);
        QFETCH(bool, showError);
        qputenv("KORVANA_GATEWAY_KEY", chave);
        g_log.clear();
        const QtMessageHandler anterior = qInstallMessageHandler(registra);
        envia(gw.url(), showError);
        QCOMPARE(erros.size(), 0); // never from inside send()
        confere(showError ? language::lg(10110) : QString(), MessageDlg::ERRO);
        qInstallMessageHandler(anterior);
        QCOMPARE(gw.requests().size(), 0);
        QVERIFY(!erros.at(0).toJson().contains(chave));
        QVERIFY(!g_log.join('\n').toUtf8().contains(chave));

        // A good key again: the next request goes through.
        qunsetenv("KORVANA_GATEWAY_KEY");
        gw.on("hd_ticket.getTickets", [](const Value &) { return GatewayReply::success(1); });
        envia(gw.url(), showError);
        QTRY_COMPARE(respostas.size(), 1);
    }
};

QTEST_MAIN(TestGatewayCascade)
#include "tst_gatewaycascade.moc"
