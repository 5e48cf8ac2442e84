#include "comum/AMF.h"
#include "comum/DataHora.h"
#include "comum/MessageDlg.h"
#include "korvana/KorvanaMobile.h"
#include "platform/device/Device.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QTimer>
#include <QtTest/QtTest>

#include <optional>

using comum::AMF;
using korvana::KorvanaMobile;
using platform::Device;
using platform::Value;
using testutil::GatewayReply;
using testutil::TestGateway;

namespace {

constexpr qint64 Inicio = 1700000000000; // device clock at the start of each test, ms
constexpr qint64 Sincronia = 90000;

} // namespace

class TestPerfil : public testutil::GuiTest
{
    Q_OBJECT

private:
    KorvanaMobile *m_app = nullptr;
    qint64 m_dispositivo = 0;
    qint64 m_monotonico = 0;

    // The clocks move on by the time between two ticks; the device clock moves by `salto` more.
    void passa(qint64 monotonico, qint64 salto = 0)
    {
        m_monotonico += monotonico;
        m_dispositivo += monotonico + salto;
    }
    void tick() { QVERIFY(QMetaObject::invokeMethod(m_app->timerDataHora, "timeout")); }
    Value perfil() const { return m_app->aUserLogged; }
    qint64 sincronia() const { return perfil()["sincronia"].toInt(); }
    QList<testutil::Caixa> caixas() const { return testutil::caixas(m_app->activeView()); }
    void instala(const char *json) { m_app->pblIniciaPerfil("7", true, testutil::json(json)); }
    // Lets every request sent so far come back.
    static bool respondido()
    {
        return QTest::qWaitFor([] { return AMF::emAndamento() == 0; });
    }

private slots:
    void init()
    {
        GuiTest::init();
        gw.on("login.setErro", [](const Value &) { return GatewayReply::success(Value()); });
        m_app = &fx->app();
        m_app->CodUsuarioLogado = "7";
        m_dispositivo = Inicio;
        m_monotonico = 5000000;
        Device::setClock([this] { return m_dispositivo; });
        Device::setMonotonicClock([this] { return m_monotonico; });
    }

    void cleanup()
    {
        QVERIFY(respondido());
        m_app = nullptr;
        GuiTest::cleanup();
        Device::setMonotonicClock({});
    }

    void installationKeepsTheRecordAndStartsTheTimersOnce()
    {
        QVERIFY(!m_app->timerIdle && !m_app->timerDataHora);
        m_app->reiniciaTimerIdle(); // no timer yet: nothing to do
        QVERIFY(!m_app->timerIdle);

        const Value primeiro = testutil::json(R"({"codusuario":7,"apelido":"Ana"})");
        m_app->pblIniciaPerfil("7", true, primeiro);
        QVERIFY(m_app->aUserLogged.isSame(primeiro));
        QVERIFY(m_app->isLogado);
        QTimer *idle = m_app->timerIdle;
        QTimer *relogio = m_app->timerDataHora;
        QVERIFY(idle && relogio);
        QCOMPARE(idle->interval(), 300000);
        QCOMPARE(relogio->interval(), 5000);
        QVERIFY(idle->isActive() && !idle->isSingleShot());
        QVERIFY(relogio->isActive() && !relogio->isSingleShot());
        const qsizetype timers = m_app->findChildren<QTimer *>(Qt::FindDirectChildrenOnly).size();

        m_app->isLogado = false; // as a logout leaves it
        const Value segundo = testutil::json(R"({"codusuario":8})");
        m_app->pblIniciaPerfil("8", true, segundo);
        QVERIFY(m_app->aUserLogged.isSame(segundo));
        QVERIFY(m_app->isLogado);
        QCOMPARE(m_app->timerIdle, idle);
        QCOMPARE(m_app->timerDataHora, relogio);
        QCOMPARE(m_app->findChildren<QTimer *>(Qt::FindDirectChildrenOnly).size(), timers);

        idle->stop();
        m_app->reiniciaTimerIdle();
        QVERIFY(idle->isActive());
        QCOMPARE(idle->interval(), 300000);
    }

    void recordsThatAreNoProfileInstallNothing_data()
    {
        QTest::addColumn<QByteArray>("registro");
        QTest::newRow("vazio") << QByteArray(R"({"vazio":true,"codusuario":9})");
        QTest::newRow("a list") << QByteArray(R"([{"codusuario":9}])");
    }
    void recordsThatAreNoProfileInstallNothing()
    {
        QFETCH(QByteArray, registro);
        instala(registro.constData());
        QVERIFY(m_app->aUserLogged.isAbsent());
        QVERIFY(!m_app->isLogado);
        QVERIFY(!m_app->timerIdle && !m_app->timerDataHora);

        instala(R"({"codusuario":7})");
        const Value instalado = m_app->aUserLogged;
        instala(registro.constData());
        QVERIFY(m_app->aUserLogged.isSame(instalado));
    }

    void formDefinitionsAreCopiedByName()
    {
        m_app->aCustom.set("antigo", testutil::json(R"({"main":{"formulario":"antigo"},"campos":[]})"));
        m_app->aCustom.set("empresas", "anterior");
        instala(R"({"aCustom":{
            "1":{"main":{"formulario":"empresas"},"campos":[{"nome":"razao"}]},
            "2":{"main":{"formulario":"semcampos"}},
            "3":{"campos":[]},
            "4":{"main":{"formulario":"clientes"},"campos":[{"nome":"a"}]},
            "5":{"main":{"formulario":"clientes"},"campos":[{"nome":"b"}]}}})");
        const Value formularios = m_app->aCustom;
        QCOMPARE(formularios.keys(), QStringList({"antigo", "empresas", "clientes"}));
        QVERIFY(formularios["empresas"].isSame(perfil()["aCustom"]["1"]));
        QCOMPARE(formularios["clientes"]["campos"][0]["nome"], Value("b"));

        instala(R"({"aCustom":[{"main":{"formulario":"usuarios"},"campos":[]}]})");
        QCOMPARE(m_app->aCustom.keys(), QStringList({"antigo", "empresas", "clientes", "usuarios"}));
    }

    void savedTaskFilters_data()
    {
        QTest::addColumn<QByteArray>("filtros");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("b and A") << QByteArray(R"([{"codfiltro":1,"nome":"b"},{"codfiltro":2,"nome":"A"}])")
                                 << QByteArray(R"([{"codfiltro":0,"nome":""},{"codfiltro":2,"nome":"A"},)"
                                               R"({"codfiltro":1,"nome":"b"}])");
        // A case-blind sort would put "a" first.
        QTest::newRow("capitals before small letters")
            << QByteArray(R"([{"codfiltro":1,"nome":"a"},{"codfiltro":2,"nome":"B"}])")
            << QByteArray(R"([{"codfiltro":0,"nome":""},{"codfiltro":2,"nome":"B"},{"codfiltro":1,"nome":"a"}])");
        QTest::newRow("one") << QByteArray(R"([{"codfiltro":5,"nome":"Meus"}])")
                             << QByteArray(R"([{"codfiltro":0,"nome":""},{"codfiltro":5,"nome":"Meus"}])");
        QTest::newRow("empty stays empty") << QByteArray("[]") << QByteArray("[]");
        QTest::newRow("no list") << QByteArray(R"("nenhum")") << QByteArray(R"("nenhum")");
    }
    void savedTaskFilters()
    {
        QFETCH(QByteArray, filtros);
        QFETCH(QByteArray, esperado);
        const Value registro = testutil::json(("{\"tarefa_filtros\":" + filtros + "}").constData());
        const Value lista = registro["tarefa_filtros"];
        m_app->pblIniciaPerfil("7", true, registro);
        // Prepared in place: readers holding the list see it.
        QVERIFY(perfil()["tarefa_filtros"].isSame(lista));
        QCOMPARE(lista.toJson(), testutil::json(esperado.constData()).toJson());
    }

    void firstTickOnlyRecords()
    {
        instala(R"({"sincronia":90000})");
        m_dispositivo += 1234;
        tick();
        const qint64 servidor = (m_dispositivo + Sincronia) / 1000;
        QCOMPARE(sincronia(), Sincronia);
        QCOMPARE(perfil()["dataservidor"], Value(servidor));
        QCOMPARE(perfil()["dataservidoranterior"], Value(servidor));
    }

    void jumpsOfTheDeviceClock_data()
    {
        QTest::addColumn<qint64>("passou");
        QTest::addColumn<qint64>("salto");
        QTest::addColumn<qint64>("correcao");
        QTest::newRow("5 s, no jump") << qint64(5000) << qint64(0) << qint64(0);
        QTest::newRow("15 s forward") << qint64(5000) << qint64(15000) << qint64(-15000);
        QTest::newRow("10 s forward") << qint64(5000) << qint64(10000) << qint64(0);
        QTest::newRow("10 s back") << qint64(5000) << qint64(-10000) << qint64(0);
        QTest::newRow("11 s back") << qint64(5000) << qint64(-11000) << qint64(11000);
        QTest::newRow("a day forward") << qint64(5000) << qint64(86400000) << qint64(-86400000);
        QTest::newRow("suspended for an hour") << qint64(3600000) << qint64(0) << qint64(0);
        QTest::newRow("suspended, then moved 20 s") << qint64(3600000) << qint64(20000) << qint64(-20000);
    }
    void jumpsOfTheDeviceClock()
    {
        QFETCH(qint64, passou);
        QFETCH(qint64, salto);
        QFETCH(qint64, correcao);
        instala(R"({"sincronia":90000})");
        tick();
        const qint64 antes = m_dispositivo + Sincronia;
        passa(passou, salto);
        tick();
        QCOMPARE(sincronia(), Sincronia + correcao);
        // After a correction the server time has run on by the real time passed, nothing more.
        const qint64 servidor = (correcao ? antes + passou : m_dispositivo + Sincronia) / 1000;
        QCOMPARE(perfil()["dataservidor"], Value(servidor));
        QCOMPARE(perfil()["dataservidoranterior"], Value(servidor));

        // The next ordinary tick finds nothing more to correct.
        passa(5000);
        tick();
        QCOMPARE(sincronia(), Sincronia + correcao);
    }

    void aNewProfileIsMeasuredAfresh()
    {
        instala(R"({"sincronia":90000})");
        tick();
        passa(5000);
        instala(R"({"sincronia":-30000,"dataservidoranterior":1})");
        tick();
        QCOMPARE(sincronia(), -30000);
        QCOMPARE(perfil()["dataservidor"], Value((m_dispositivo - 30000) / 1000));
    }

    void profileWithoutAnOffsetTicksOnTheDeviceClock()
    {
        instala(R"({"codusuario":7})");
        tick();
        passa(5000, 30000);
        tick();
        QCOMPARE(perfil()["sincronia"], Value(-30000));
        QCOMPARE(perfil()["dataservidor"], Value((Inicio + 5000) / 1000));
        QVERIFY(caixas().isEmpty());
    }

    // Clock values no clock can hold are set to 0 when the profile is installed, so that whatever adds them to the
    // device clock stays in range; usable ones, and what is no number at all, stay as they are.
    void clockFieldsBeyondRange_data()
    {
        QTest::addColumn<QByteArray>("perfil");
        QTest::addColumn<QByteArray>("esperado"); // the clock fields after installation
        QTest::newRow("offset 1e19") << QByteArray(R"({"sincronia":1e19,"sincroniaAmazon":-1e19})")
                                     << QByteArray(R"({"sincronia":0,"sincroniaAmazon":0})");
        QTest::newRow("offset as text") << QByteArray(R"({"sincronia":"9e18","timezone":"1e300"})")
                                        << QByteArray(R"({"sincronia":0,"timezone":0})");
        QTest::newRow("times") << QByteArray(R"({"dataservidor":1e16,"dataservidoranterior":-1e16,"sincroniaanterior":1e20})")
                               << QByteArray(R"({"dataservidor":0,"dataservidoranterior":0,"sincroniaanterior":0})");
        QTest::newRow("usable values stay") << QByteArray(R"({"sincronia":90000,"timezone":"-10800"})")
                                            << QByteArray(R"({"sincronia":90000,"timezone":"-10800"})");
        QTest::newRow("no number stays") << QByteArray(R"({"sincronia":"depois"})")
                                         << QByteArray(R"({"sincronia":"depois"})");
    }
    void clockFieldsBeyondRange()
    {
        QFETCH(QByteArray, perfil);
        QFETCH(QByteArray, esperado);
        instala(perfil.constData());
        const Value campos = testutil::json(esperado.constData());
        for (const platform::Member &campo : campos.members())
            QCOMPARE(this->perfil()[campo.key], campo.value);
        // What the rest of the app adds up.
        const qint64 servidor = comum::DataHora::getDataServidorMilisegundo();
        QVERIFY(servidor >= Inicio - Sincronia && servidor <= Inicio + Sincronia);
    }

    void aFailingRunShowsOneBoxAndSendsOneReport()
    {
        instala(R"({"sincronia":"depois"})");
        tick();
        QCOMPARE(caixas().size(), 1);
        QCOMPARE(caixas().first().texto,
                 QString("Ocorreu um erro na verificação de data e hora.\n"
                         "Favor reinicializar o sistema."));
        QCOMPARE(caixas().first().tipo, int(comum::MessageDlg::ERRO));
        QVERIFY(!perfil().has("dataservidor"));
        passa(5000);
        tick();
        passa(5000);
        tick();
        QVERIFY(respondido());
        QCOMPARE(caixas().size(), 1);
        QVERIFY(m_app->timerDataHora->isActive());
        const auto relatos = gw.requestsTo("login.setErro");
        QCOMPARE(relatos.size(), 1);
        QCOMPARE(relatos.first()["local"], Value("lisTimerDataHora"));
        const Value erro = relatos.first()["errObject"];
        QVERIFY2(erro.isText() && erro.textValue().contains("depois"), qPrintable(erro.debugText()));

        // A good tick ends the run; the next failure is a new one.
        perfil().set("sincronia", 0);
        tick();
        QCOMPARE(perfil()["dataservidor"], Value(m_dispositivo / 1000));
        perfil().set("sincronia", Value::record());
        tick();
        QVERIFY(respondido());
        QCOMPARE(caixas().size(), 2);
        QCOMPARE(gw.requestsTo("login.setErro").size(), 2);
    }

    void aReplyThatResynchronisesIsMeasuredFrom()
    {
        instala(R"({"sincronia":90000})");
        tick();
        passa(2000);
        const qint64 novo = Sincronia + 60000;
        gw.on("teste.eco", [novo](const Value &) {
            return GatewayReply::success(Value::record(), {Value(novo), Value(1), Value(-10800)});
        });
        AMF::send(m_app, "teste", "eco", {}, Value::record());
        QVERIFY(respondido());
        QCOMPARE(sincronia(), novo);
        passa(3000);
        tick();
        QCOMPARE(sincronia(), novo);
        passa(5000, 15000);
        tick();
        QCOMPARE(sincronia(), novo - 15000);
    }

    void withoutARecordTheProfileIsFetched_data()
    {
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<bool>("instalado");
        QTest::newRow("a profile") << QByteArray(R"({"codusuario":"7","apelido":"Ana"})") << true;
        QTest::newRow("vazio") << QByteArray(R"({"vazio":true})") << false;
        QTest::newRow("error reply") << QByteArray(R"({"error":true,"errno":-1,"msg":"secao"})") << false;
    }
    void withoutARecordTheProfileIsFetched()
    {
        QFETCH(QByteArray, resposta);
        QFETCH(bool, instalado);
        const Value data = testutil::json(resposta.constData());
        gw.on("perfil.getPerfil", [data](const Value &) {
            return data["error"].truthy() ? GatewayReply::error(data) : GatewayReply::success(data);
        });
        m_app->pblIniciaPerfil("7", true);
        QVERIFY(respondido());
        const auto enviados = gw.requestsTo("perfil.getPerfil");
        QCOMPARE(enviados.size(), 1);
        QCOMPARE(enviados.first()["codusuario"], Value("7"));
        QCOMPARE(enviados.first()["codusuarioperfil"], Value("7"));
        QCOMPARE(enviados.first()["horacliente"], Value(Inicio));
        QCOMPARE(m_app->isLogado, instalado);
        QCOMPARE(m_app->timerDataHora != nullptr, instalado);
        QCOMPARE(m_app->aUserLogged["apelido"], instalado ? Value("Ana") : Value());
    }

    void realMonotonicClockIgnoresTheDeviceClock()
    {
        Device::setMonotonicClock({});
        const qint64 antes = Device::monotonicMs();
        m_dispositivo -= 86400000;
        QTRY_VERIFY(Device::monotonicMs() > antes);
        QVERIFY(Device::monotonicMs() - antes < 60000);
    }
};

QTEST_MAIN(TestPerfil)
#include "tst_perfil.moc"
