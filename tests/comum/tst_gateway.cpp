#include "comum/AMF.h"
#include "korvana/KorvanaMobile.h"
#include "platform/device/Device.h"
#include "platform/shell/BusyOverlay.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QLabel>
#include <QtTest/QtTest>

#include <optional>

using comum::AMF;
using platform::Device;
using platform::Value;
using testutil::GatewayReply;
using testutil::json;
using testutil::TestGateway;

namespace {

constexpr qint64 Relogio = 1798277561127;

// A screen that asks the gateway and writes what it got into its own label, so that a callback run on a destroyed
// screen is a use-after-free.
class Tela : public platform::View
{
public:
    Tela() { resultado = new QLabel(this); }
    QLabel *resultado;
};

class Outra : public platform::View
{
};

// What the callbacks of the requests under test received.
struct Chamadas
{
    QList<Value> respostas;
    QList<Value> erros;
    QList<bool> esperaOcultaNaResposta;

    AMF::Callback resposta(platform::BusyOverlay *espera)
    {
        return [this, espera](const Value &data) {
            respostas.append(data);
            esperaOcultaNaResposta.append(espera->isHidden());
        };
    }
    AMF::Callback erro()
    {
        return [this](const Value &valor) {
            erros.append(valor);
        };
    }
};

} // namespace

class TestGateway_ : public testutil::GuiTest
{
    Q_OBJECT

public:
    TestGateway_()
        : GuiTest(Gateway::InProcess, Start::ByTheTest)
    { }

private:
    platform::BusyOverlay *espera() { return app().componenteWait(); }
    void abre()
    {
        startApp();
        app().navigator()->registry().registerView<Tela>(QStringLiteral("Tela"));
        app().navigator()->registry().registerView<Outra>(QStringLiteral("Outra"));
    }

private slots:
    void init()
    {
        GuiTest::init();
        Device::setClock([] { return Relogio; });
    }

    // The fields the client writes onto every request, before and after a sign-in, on each kind of platform. The
    // caller's own field of the same name gives way.
    void envelopeTable_data()
    {
        QTest::addColumn<Device::Platform>("plataforma");
        QTest::addColumn<QByteArray>("perfil"); // empty: no sign-in yet
        QTest::addColumn<QByteArray>("esperado");
        const QByteArray antes = R"({"pedido":"x","codusuario":null,"folder":"hd_ticket","metodo":"getTickets",)"
                                 R"("codgrupoacesso":"","empresalogada":"","horacliente":1798277561127,)"
                                 R"("ativo":false,"timezone":"","idioma":"","mobile":true,)";
        QTest::newRow("desktop, before sign-in")
            << Device::Platform::Other << QByteArray() << antes + R"("versaomobile":"","osmobile":""})";
        QTest::newRow("ios, before sign-in")
            << Device::Platform::Ios << QByteArray() << antes + R"("versaomobile":"2.0.3.12","osmobile":"ios"})";
        QTest::newRow("android, before sign-in")
            << Device::Platform::Android << QByteArray() << antes + R"("versaomobile":"2.2.0","osmobile":"android"})";

        const QByteArray depois = R"({"pedido":"x","codusuario":"51","folder":"hd_ticket","metodo":"getTickets",)"
                                  R"("empresalogada":"acme","horacliente":1798277561127,"ativo":true,)"
                                  R"("timezone":"-3","idioma":"pt_BR","mobile":true,"versaomobile":"2.2.0",)"
                                  R"("osmobile":"android",)";
        QTest::newRow("signed in, access group kept as the profile holds it")
            << Device::Platform::Android << QByteArray(R"({"codusuario":"51","codgrupoacesso":7})")
            << depois + R"("codgrupoacesso":7})";
        QTest::newRow("signed in, access group 0")
            << Device::Platform::Android << QByteArray(R"({"codusuario":"51","codgrupoacesso":0})")
            << depois + R"("codgrupoacesso":""})";
        QTest::newRow("signed in, no access group")
            << Device::Platform::Android << QByteArray(R"({"codusuario":"51"})") << depois + R"("codgrupoacesso":""})";
        // The user's code and the zone go out as text whatever kind the session holds them as (the zone given here
        // is the session's).
        QTest::newRow("signed in, code and zone held as numbers")
            << Device::Platform::Android << QByteArray(R"({"codusuario":51,"timezone":-3})")
            << depois + R"("codgrupoacesso":""})";
    }
    void envelopeTable()
    {
        QFETCH(Device::Platform, plataforma);
        QFETCH(QByteArray, perfil);
        QFETCH(QByteArray, esperado);
        Device::setPlatform(plataforma);
        abre();
        if (!perfil.isEmpty()) {
            const Value registro = json(perfil.constData());
            fx->signIn(registro);
            if (registro.has(u"timezone"))
                app().timezone = registro["timezone"];
        }

        const Value pedido = Value::record({{"pedido", "x"}, {"codusuario", "intruso"}});
        AMF::send(&app(), "hd_ticket", "getTickets", {}, pedido);
        QTRY_COMPARE(gw.requests().size(), 1);
        const Value enviado = gw.requests().at(0).request;
        QCOMPARE(testutil::canonicalJson(enviado), testutil::canonicalJson(json(esperado.constData())));
        // The caller's own record carries the envelope afterwards.
        QCOMPARE(testutil::canonicalJson(pedido), testutil::canonicalJson(enviado));
        QTRY_COMPARE(AMF::emAndamento(), 0);
    }

    void requestnotgetalerta_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<bool>("showWait");
        QTest::addColumn<Value>("proprio"); // the caller's own value, absent for none
        QTest::addColumn<Value>("esperado");
        QTest::newRow("background") << "hd_ticket"
                                    << "getTickets" << false << Value() << Value("1");
        QTest::newRow("background sign-in") << "login"
                                            << "getDominio" << false << Value() << Value();
        QTest::newRow("background idle probe") << "perfil"
                                               << "getIdle" << false << Value() << Value();
        QTest::newRow("with the busy indicator") << "hd_ticket"
                                                 << "getTickets" << true << Value() << Value();
        QTest::newRow("the caller's own is left") << "hd_ticket"
                                                  << "getTickets" << true << Value("0") << Value("0");
    }
    void requestnotgetalerta()
    {
        QFETCH(QString, folder);
        QFETCH(QString, metodo);
        QFETCH(bool, showWait);
        QFETCH(Value, proprio);
        QFETCH(Value, esperado);
        abre();
        Value pedido = Value::record();
        if (!proprio.isAbsent())
            pedido.set("requestnotgetalerta", proprio);
        AMF::send(&app(), folder, metodo, {}, pedido, {.showWait = showWait});
        QTRY_COMPARE(gw.requests().size(), 1);
        QCOMPARE(gw.requests().at(0).request["requestnotgetalerta"], esperado);
        QTRY_COMPARE(AMF::emAndamento(), 0);
    }

    // Sending one record again stamps it afresh: the second call's clock, folder and method.
    void sameRecordTwice()
    {
        abre();
        const Value pedido = Value::record({{"codticket", 9}});
        AMF::send(&app(), "hd_ticket", "getTicket", {}, pedido);
        QTRY_COMPARE(gw.requests().size(), 1);
        Device::setClock([] { return Relogio + 2500; });
        fx->signIn();
        AMF::send(&app(), "hd_ticket", "getTicketCompleto", {}, pedido);
        QTRY_COMPARE(gw.requests().size(), 2);

        const Value primeiro = gw.requests().at(0).request;
        const Value segundo = gw.requests().at(1).request;
        QCOMPARE(primeiro["horacliente"], Value(Relogio));
        QCOMPARE(primeiro["codusuario"], Value::null());
        QCOMPARE(segundo["horacliente"], Value(Relogio + 2500));
        QCOMPARE(segundo["metodo"], Value("getTicketCompleto"));
        QCOMPARE(segundo["codusuario"], Value("51"));
        QCOMPARE(segundo["codticket"], Value(9));
        QCOMPARE(pedido["metodo"], Value("getTicketCompleto"));
        QTRY_COMPARE(AMF::emAndamento(), 0);
    }

    // A record without a record to write onto: the client makes one.
    void absentRecord()
    {
        abre();
        AMF::send(&app(), "perfil", "getPerfil", {}, Value());
        QTRY_COMPARE(gw.requests().size(), 1);
        QCOMPARE(gw.requests().at(0).method, QString("perfil.getPerfil"));
        QCOMPARE(gw.requests().at(0).request["mobile"], Value(true));
        QTRY_COMPARE(AMF::emAndamento(), 0);
    }

    // The reply callback runs once, with data as the server sent it, after the busy indicator is hidden.
    void success_data()
    {
        QTest::addColumn<QByteArray>("data"); // empty: the reply carries no data
        QTest::newRow("record") << QByteArray(R"({"tickets":[{"codticket":1}],"qtderegistros":1})");
        QTest::newRow("list") << QByteArray(R"([{"codticket":1},{"codticket":2}])");
        QTest::newRow("empty result") << QByteArray(R"({"vazio":true})");
        QTest::newRow("error false is no error") << QByteArray(R"({"error":false,"msg":"ok"})");
        QTest::newRow("error 0 is no error") << QByteArray(R"({"error":0})");
        QTest::newRow("no data") << QByteArray();
    }
    void success()
    {
        QFETCH(QByteArray, data);
        abre();
        const Value enviado = data.isEmpty() ? Value() : json(data.constData());
        gw.on("hd_ticket.getTickets", [enviado](const Value &) { return GatewayReply::success(enviado); });
        Chamadas chamadas;
        AMF::send(&app(), "hd_ticket", "getTickets", chamadas.resposta(espera()), Value::record(),
                  {.getError = chamadas.erro()});
        QVERIFY(!espera()->isHidden());
        QCOMPARE(chamadas.respostas.size(), 0); // never from inside send()

        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(chamadas.respostas.size(), 1);
        QVERIFY(testutil::sameData(chamadas.respostas.at(0), enviado));
        QVERIFY(chamadas.respostas.at(0).isAbsent() == data.isEmpty());
        QCOMPARE(chamadas.esperaOcultaNaResposta, QList<bool>({true}));
        QVERIFY(chamadas.erros.isEmpty());
        QVERIFY(testutil::caixas(app().activeView()).isEmpty());
        QTRY_COMPARE(gw.openConnections(), 0); // the request's connection is closed
    }

    // A callback may send the next request.
    void callbackSendsAgain()
    {
        abre();
        gw.on("a.primeiro", [](const Value &) { return GatewayReply::success(1); });
        gw.on("a.segundo", [](const Value &) { return GatewayReply::success(2); });
        Value fim;
        AMF::send(&app(), "a", "primeiro",
                  [&](const Value &) { AMF::send(&app(), "a", "segundo", [&](const Value &d) { fim = d; }, {}); }, {});
        QTRY_COMPARE(fim, Value(2));
        QTRY_COMPARE(AMF::emAndamento(), 0);
    }

    // One busy indicator without a count: the first request to end hides it while the second still runs; a new
    // request shows it again; requests without it never touch it.
    void waiting()
    {
        abre();
        gw.on("a.rapido", [](const Value &) { return GatewayReply::success(1).delayed(20); });
        gw.on("a.lento", [](const Value &) { return GatewayReply::success(2).delayed(600); });
        Chamadas chamadas;
        AMF::send(&app(), "a", "lento", chamadas.resposta(espera()), {});
        AMF::send(&app(), "a", "rapido", chamadas.resposta(espera()), {});
        QVERIFY(!espera()->isHidden());
        QTRY_COMPARE(chamadas.respostas.size(), 1);
        QCOMPARE(chamadas.respostas.at(0), Value(1));
        QVERIFY(espera()->isHidden());
        QCOMPARE(AMF::emAndamento(), 1);

        AMF::send(&app(), "a", "rapido", chamadas.resposta(espera()), {});
        QVERIFY(!espera()->isHidden());
        QTRY_COMPARE(chamadas.respostas.size(), 3);
        QVERIFY(espera()->isHidden());

        // Without the busy indicator: shown stays shown, hidden stays hidden.
        for (const bool visivel : {true, false}) {
            espera()->setVisible(visivel);
            AMF::send(&app(), "a", "rapido", chamadas.resposta(espera()), {}, {.showWait = false});
            QCOMPARE(espera()->isHidden(), !visivel);
            QTRY_COMPARE(AMF::emAndamento(), 0);
            QCOMPARE(espera()->isHidden(), !visivel);
        }
        QCOMPARE(chamadas.respostas.size(), 5);
    }

    // The server's clock goes into the profile when the reply carries all three values, before the callback runs.
    void resync_data()
    {
        QTest::addColumn<bool>("comPerfil");
        QTest::addColumn<Value>("sincronia");
        QTest::addColumn<Value>("sincroniaAmazon");
        QTest::addColumn<Value>("timezone");
        QTest::addColumn<bool>("aplica");
        QTest::newRow("all three") << true << Value(1500) << Value(1) << Value(-10800) << true;
        QTest::newRow("negative offset") << true << Value(-86400500) << Value(3) << Value(3600) << true;
        QTest::newRow("zone 0: a company at UTC") << true << Value(1500) << Value(1) << Value(0) << true;
        QTest::newRow("zone as text") << true << Value(1500) << Value(1) << Value("-10800") << true;
        QTest::newRow("zone empty") << true << Value(1500) << Value(1) << Value("") << false;
        QTest::newRow("zone null") << true << Value(1500) << Value(1) << Value::null() << false;
        QTest::newRow("zone missing") << true << Value(1500) << Value(1) << Value() << false;
        QTest::newRow("offset 0") << true << Value(0) << Value(1) << Value(-10800) << false;
        QTest::newRow("offset false") << true << Value(false) << Value(1) << Value(-10800) << false;
        QTest::newRow("second offset missing") << true << Value(1500) << Value() << Value(-10800) << false;
        QTest::newRow("second offset 0") << true << Value(1500) << Value(0) << Value(-10800) << false;
        QTest::newRow("no profile yet") << false << Value(1500) << Value(1) << Value(-10800) << false;
    }
    void resync()
    {
        QFETCH(bool, comPerfil);
        QFETCH(Value, sincronia);
        QFETCH(Value, sincroniaAmazon);
        QFETCH(Value, timezone);
        QFETCH(bool, aplica);
        abre();
        const char *antes = R"({"codusuario":"51","sincronia":99,"sincroniaAmazon":4,"timezone":42,)"
                            R"("sincroniaanterior":3,"dataservidor":1,"dataservidoranterior":2})";
        if (comPerfil)
            fx->signIn(json(antes));
        gw.on("a.b", [=](const Value &) {
            return GatewayReply::success(Value::record({{"vazio", true}}), {sincronia, sincroniaAmazon, timezone});
        });
        Value perfilNaResposta;
        AMF::send(&app(), "a", "b", [&](const Value &) { perfilNaResposta = app().aUserLogged.deepCopy(); }, {});
        QTRY_COMPARE(AMF::emAndamento(), 0);

        if (!comPerfil) {
            QVERIFY(app().aUserLogged.isAbsent());
            QVERIFY(perfilNaResposta.isAbsent());
            return;
        }
        const Value perfil = app().aUserLogged;
        QVERIFY(testutil::sameData(perfilNaResposta, perfil)); // done before the callback
        if (!aplica) {
            QCOMPARE(testutil::canonicalJson(perfil), testutil::canonicalJson(json(antes)));
            return;
        }
        const qint64 agora = (Relogio + sincronia.toInt()) / 1000;
        QCOMPARE(perfil["sincronia"], sincronia);
        QCOMPARE(perfil["sincroniaAmazon"], sincroniaAmazon);
        QCOMPARE(perfil["timezone"], timezone);
        QCOMPARE(perfil["sincroniaanterior"], sincronia);
        QCOMPARE(perfil["dataservidor"], Value(agora));
        QCOMPARE(perfil["dataservidoranterior"], Value(agora));
    }

    // A reply for a screen that is gone runs none of its callbacks; the request still ends and hides the busy
    // indicator. Run under ASan: a callback on the freed screen would be caught.
    void replyForAScreenThatIsGone_data()
    {
        QTest::addColumn<QString>("saida");
        QTest::addColumn<QString>("resposta");
        for (const char *saida : {"pop", "replace"}) {
            for (const char *resposta : {"success", "error", "fault"})
                QTest::addRow("%s, %s", saida, resposta) << QString(saida) << QString(resposta);
        }
    }
    void replyForAScreenThatIsGone()
    {
        QFETCH(QString, saida);
        QFETCH(QString, resposta);
        abre();
        gw.on("a.b", [resposta](const Value &) {
            if (resposta == "success")
                return GatewayReply::success(1).delayed(200);
            if (resposta == "error")
                return GatewayReply::error(json(R"({"error":true,"errno":-1000,"msg":"x"})")).delayed(200);
            return GatewayReply::fault(json(R"({"faultString":"x"})")).delayed(200);
        });
        QVERIFY(app().navigator()->pushView("Tela"));
        QPointer<Tela> tela = dynamic_cast<Tela *>(app().activeView());
        QVERIFY(tela);
        int chamadas = 0;
        Tela *capturada = tela;
        const auto escreve = [capturada, &chamadas](const Value &v) {
            ++chamadas;
            capturada->resultado->setText(v.toText());
        };
        AMF::send(tela, "a", "b", escreve, {}, {.getError = escreve});

        if (saida == "pop")
            QVERIFY(app().navigator()->popView());
        else
            QVERIFY(app().navigator()->pushView("Outra"));
        QTRY_VERIFY(!tela);
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(chamadas, 0);
        QVERIFY(espera()->isHidden());
    }

    // The application object holds the requests still running: it may go first, and nothing runs afterwards.
    void applicationGoesFirst()
    {
        abre();
        gw.on("a.b", [](const Value &) { return GatewayReply::success(1).delayed(200); });
        bool chamada = false;
        AMF::send(&app(), "a", "b", [&](const Value &) { chamada = true; }, {});
        QCOMPARE(AMF::emAndamento(), 1);
        fx.reset();
        QCOMPARE(AMF::emAndamento(), 0);
        QTRY_COMPARE(gw.openConnections(), 0);
        QVERIFY(!chamada);
    }
};

QTEST_MAIN(TestGateway_)
#include "tst_gateway.moc"
