#include "comum/AMF.h"
#include "comum/Imagens.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/tarefas/TarefasAlertas.h"
#include "korvana/tarefas/TarefasAlertasDetalhes.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "tarefasteste.h"
#include "testgateway/TestGateway.h"

#include <QLabel>
#include <QtTest/QtTest>

using comum::AMF;
using korvana::tarefas::TarefasAlertasDetalhes;
using platform::Value;
using tarefasteste::campos;
using tarefasteste::perfil;
using testutil::canonicalJson;
using testutil::GatewayReply;
using testutil::json;

namespace {

const char *const Alertas = R"([
    {"codigo": "5101", "naolida": "1", "tipo": "1", "data": 1717500600, "codigorelativo": "812",
     "assunto": "Revisar contrato", "nomeprojeto": "Infra", "apelidode": "Bruno", "apelidopara": "Ana"},
    {"codigo": "5102", "naolida": "0", "tipo": 3, "data": 0, "codigorelativo": 815,
     "assunto": "Inventário", "nomeprojeto": null, "apelidode": "Carla", "apelidopara": "Ana"}
])";

} // namespace

// The task alerts: the rows' reasons, dates and project lines, and what a tap marks and opens.
class TestTarefasAlertas : public testutil::GuiTest
{
    Q_OBJECT

    platform::ViewNavigator *nav() { return app().navigator(); }
    platform::RecordList *linhas() { return app().activeView()->findChild<platform::RecordList *>("listTarefas"); }
    bool abre(const Value &alertas)
    {
        return nav()->pushView("TarefasAlertas", alertas) && app().activeView()->className() == "TarefasAlertas";
    }

private slots:
    void init()
    {
        GuiTest::init();
        QVERIFY(tarefasteste::inicia(app(), *fx, gw));
    }
    void cleanup()
    {
        QTRY_COMPARE(AMF::emAndamento(), 0);
        GuiTest::cleanup();
    }

    void reasons_data()
    {
        QTest::addColumn<Value>("tipo");
        QTest::addColumn<QString>("imagem"); // empty: none
        QTest::addColumn<QString>("texto");
        QTest::newRow("1") << Value("1") << "imgSelecionar"
                           << "Concluída";
        QTest::newRow("2") << Value("2") << "imgAlarm16"
                           << "Despertar";
        QTest::newRow("3 as text") << Value("3") << "imgInformation16"
                                   << "Modificada";
        QTest::newRow("3 as a number") << Value(3) << "imgInformation16"
                                       << "Modificada";
        QTest::newRow("4") << Value(4) << "imgDelete"
                           << "Cancelada";
        QTest::newRow("5") << Value("5") << "imgNovaTarefa16"
                           << "Nova";
        QTest::newRow("6") << Value("6") << "imgTarefa16add"
                           << "Não Atribuída";
        QTest::newRow("7") << Value("7") << "imgFlagVerde"
                           << "Disponível";
        QTest::newRow("8") << Value("8") << "imgCalendar16"
                           << "Reagendada";
        QTest::newRow("9") << Value("9") << ""
                           << "";
        QTest::newRow("0") << Value(0) << ""
                           << "";
        QTest::newRow("empty") << Value("") << ""
                               << "";
        QTest::newRow("absent") << Value() << ""
                                << "";
        QTest::newRow("2.5") << Value(2.5) << ""
                             << "";
    }
    void reasons()
    {
        QFETCH(Value, tipo);
        QFETCH(QString, imagem);
        QFETCH(QString, texto);
        QCOMPARE(TarefasAlertasDetalhes::geraImg(tipo).nome(), imagem);
        QCOMPARE(TarefasAlertasDetalhes::geraMotivo(tipo), texto);
    }

    // The list shows the alerts it was pushed with, in their order; a row without a project is a line shorter, also
    // below one with a project; the date is in the profile's zone or " - ".
    void rows()
    {
        QVERIFY(abre(json(Alertas)));
        QCOMPARE(app().activeView()->title(), QString("Alertas de Tarefas"));
        QCOMPARE(linhas()->count(), 2);
        QCOMPARE(linhas()->list()[1]["codigo"], Value("5102"));
        QVERIFY(!app().activeView()->findChild<QLabel *>("lblVazio")->isVisible());
        QCOMPARE(TarefasAlertasDetalhes::data(linhas()->list()[0]), QString("04/06/24 08:30"));
        QCOMPARE(TarefasAlertasDetalhes::data(linhas()->list()[1]), QString(" - "));
        QCOMPARE(TarefasAlertasDetalhes::data(json("{}")), QString(" - "));
        QVERIFY(TarefasAlertasDetalhes::temProjeto(linhas()->list()[0]));
        QVERIFY(!TarefasAlertasDetalhes::temProjeto(linhas()->list()[1]));
        QVERIFY(!TarefasAlertasDetalhes::temProjeto(json(R"({"assunto": "x"})")));
        QCoreApplication::processEvents();
        const int comProjeto = linhas()->visualRect(linhas()->model()->index(0, 0)).height();
        const int semProjeto = linhas()->visualRect(linhas()->model()->index(1, 0)).height();
        QVERIFY2(semProjeto < comProjeto, qPrintable(QStringLiteral("%1 %2").arg(semProjeto).arg(comProjeto)));
        QCOMPARE(gw.requests().size(), 0);
    }
    void noAlerts()
    {
        for (const char *dados : {R"({"vazio": true})", "null", "[]"}) {
            QVERIFY(abre(json(dados)));
            QCOMPARE(linhas()->count(), 0);
            QVERIFY(app().activeView()->findChild<QLabel *>("lblVazio")->isVisible());
            QVERIFY(nav()->popView());
        }
    }

    // A tap marks an unread alert read, whatever follows, and opens its task when the company has tasks and the
    // user's access type is not 0; the task view itself refuses a user denied the module.
    void taps_data()
    {
        QTest::addColumn<QByteArray>("membros");
        QTest::addColumn<int>("linha");
        QTest::addColumn<bool>("marca");
        QTest::addColumn<Value>("abre"); // the task code pushed, absent for none
        QTest::addColumn<QString>("aviso");
        QTest::newRow("unread") << QByteArray("{}") << 0 << true << Value("812") << "";
        QTest::newRow("read") << QByteArray("{}") << 1 << false << Value(815) << "";
        QTest::newRow("type 0") << QByteArray(R"({"tf_codtipo": "0"})") << 0 << true << Value()
                                << "Infelizmente você não tem permissão para acessar esta tarefa !";
        QTest::newRow("no task module in the company")
            << QByteArray(R"({"modulos": {"modulos": 4}})") << 0 << true << Value() << "";
        QTest::newRow("module denied to the user") << QByteArray(R"({"modulosnegados": "2"})") << 0 << true << Value()
                                                   << "Infelizmente você não tem permissão para acessar este recurso.";
    }
    void taps()
    {
        QFETCH(QByteArray, membros);
        QFETCH(int, linha);
        QFETCH(bool, marca);
        QFETCH(Value, abre);
        QFETCH(QString, aviso);
        fx->signIn(perfil(membros.constData()));
        QVERIFY(this->abre(json(Alertas)));
        QVERIFY(tarefasteste::toca(linhas(), linha));
        QTRY_COMPARE(AMF::emAndamento(), 0);
        const QList<Value> marcas = gw.requestsTo("alertas.setLeuAlerta");
        QCOMPARE(marcas.size(), marca ? 1 : 0);
        if (marca)
            QCOMPARE(canonicalJson(campos(marcas.at(0))),
                     canonicalJson(json(R"({"codusuario": "51", "codigo": "5101"})")));
        if (!abre.isAbsent()) {
            QCOMPARE(nav()->classNames().constLast(), QString("TarefaView"));
            QCOMPARE(nav()->dataAt(nav()->length() - 1), abre);
            return;
        }
        QCOMPARE(nav()->classNames().constLast(), QString("TarefasAlertas"));
        const QList<testutil::Caixa> caixas = testutil::caixas(app().activeView());
        QCOMPARE(caixas.size(), aviso.isEmpty() ? 0 : 1);
        if (!aviso.isEmpty())
            QCOMPARE(caixas.at(0).texto, aviso);
        QVERIFY(app().activeView()->findChild<QWidget *>("vExterno")->isEnabled());
        QVERIFY(!app().activeView()->findChild<QWidget *>("bi")->isVisible());
    }
    // Back from the task, the list shows its alerts as they came, so the unread one is marked again.
    void unreadStaysUnread()
    {
        QVERIFY(abre(json(Alertas)));
        QVERIFY(tarefasteste::toca(linhas(), 0));
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QVERIFY(nav()->popView());
        QCOMPARE(linhas()->list()[0]["naolida"], Value("1"));
        QVERIFY(tarefasteste::toca(linhas(), 0));
        QTRY_COMPARE(gw.requestsTo("alertas.setLeuAlerta").size(), 2);
    }
};

QTEST_MAIN(TestTarefasAlertas)
#include "tst_tarefasalertas.moc"
