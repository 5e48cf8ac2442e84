#include "comum/Imagens.h"
#include "comum/integracao/IntegracaoDetalhes.h"
#include "comum/integracao/IntegracaoView.h"
#include "korvana/KorvanaMobile.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/ViewNavigator.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"

#include <QtTest/QtTest>

using comum::Imagens;
using comum::integracao::IntegracaoDetalhes;
using comum::integracao::IntegracaoView;
using platform::Value;

// The integration links of a record: each link's caption and icon by its kind, and the screen that lists them.
class TestIntegracaoView : public testutil::GuiTest
{
    Q_OBJECT

private slots:
    void linha_data()
    {
        QTest::addColumn<QString>("vinculo");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("icone");
        QTest::newRow("ticket, direct, named") << R"({"source":"h","nome":"Forno","vinculodireto":1,"codigosource":1520})"
                                               << "Forno" << "imgHelpDesk24";
        QTest::newRow("ticket, not direct") << R"({"source":"h","nome":"Forno","vinculodireto":"0","codigosource":1520})"
                                            << "HD: 1520" << "imgHelpDesk24";
        QTest::newRow("ticket, direct, no name")
            << R"({"source":"h","nome":"","vinculodireto":"1","codigosource":"1520","concluido":"1"})" << "HD: 1520"
            << "imgHelpDesk24concluido";
        QTest::newRow("ticket, flag 0 not finished")
            << R"({"source":"h","vinculodireto":true,"codigosource":7,"concluido":"0"})" << "HD: 7" << "imgHelpDesk24";
        QTest::newRow("request finished") << R"({"source":"s","codigosource":9,"concluida":1})" << "Sol: 9"
                                          << "imgSolicitacao24concluida";
        QTest::newRow("task finished and cancelled")
            << R"({"source":"t","codigosource":3,"concluida":true,"cancelada":true})" << "TF: 3" << "imgTarefa24concluida";
        QTest::newRow("task cancelled") << R"({"source":"t","codigosource":3,"cancelada":"1"})" << "TF: 3"
                                        << "imgTarefa24delete";
        QTest::newRow("phone call") << R"({"source":"2","codigosource":44})" << "AT: 44" << "imgTelephone24";
        QTest::newRow("knowledge page") << R"({"source":"m"})" << "Informação" << "imgGCInformacaoHtml24";
        QTest::newRow("note") << R"({"source":"r","nome":"Oi","vinculodireto":1})" << "Oi" << "imgRecados24";
        QTest::newRow("customer user") << R"({"source":"u"})" << "Usuário" << "imgUsuarios24";
        QTest::newRow("link") << R"({"source":"y","descricao":"http://x"})" << "http://x" << "imgAnexosLink24";
        QTest::newRow("file, encoded") << R"({"source":"x","descricao":"Manuten%C3%A7%C3%A3o%20a+b.pdf"})"
                                       << "Manutenção a+b.pdf" << "imgAnexos24";
        QTest::newRow("file, lone percent") << R"({"source":"x","descricao":"50% off.pdf"})" << "50% off.pdf"
                                            << "imgAnexos24";
        QTest::newRow("file, not UTF-8") << R"({"source":"x","descricao":"a%FF.pdf"})" << "a%FF.pdf" << "imgAnexos24";
        QTest::newRow("calendar, direct") << R"({"source":"3","vinculodireto":1,"descricao":"29/12/2026 10:00"})"
                                          << "29/12/20" << "imgCalendar24";
        QTest::newRow("calendar, short") << R"({"source":"3","vinculodireto":1,"descricao":"hoje"})" << "hoje"
                                         << "imgCalendar24";
        QTest::newRow("calendar, not direct") << R"({"source":"3","vinculodireto":0,"nome":"","descricao":"x"})" << ""
                                              << "imgCalendar24";
        QTest::newRow("calendar, neither") << R"({"source":"3","nome":"n","descricao":"x"})" << "" << "imgCalendar24";
        QTest::newRow("form record") << R"({"source":"4","descricao":"Contrato 12"})" << "Contrato 12"
                                     << "imgFormulario24";
        QTest::newRow("code 5") << R"({"source":"5","nome":"cinco"})" << "cinco" << "";
        QTest::newRow("e") << R"({"source":"e","nome":"x","vinculodireto":1})" << "" << "";
        QTest::newRow("unknown") << R"({"source":"q","nome":"x"})" << "" << "";
    }
    void linha()
    {
        QFETCH(QString, vinculo);
        const Value v = testutil::json(vinculo.toUtf8().constData());
        QTEST(IntegracaoDetalhes::legenda(v), "legenda");
        QTEST(IntegracaoDetalhes::icone(v).nome(), "icone");
    }

    void tela()
    {
        fx->signIn();
        const Value links = testutil::json(R"([{"source":"h","codigosource":1},{"source":"e"},{"source":"k"}])");
        QVERIFY(app().navigator()->pushView("IntegracaoView", Value::record({{"dataProvider", links}})));
        auto *view = qobject_cast<IntegracaoView *>(app().activeView());
        QVERIFY(view);
        QCOMPARE(view->title(), QString("INTEGRAÇÃO"));
        QCOMPARE(view->listIntegracao()->count(), 3);
        QVERIFY(view->listIntegracao()->list().isSame(links));
        QVERIFY(qobject_cast<IntegracaoDetalhes *>(view->listIntegracao()->itemRenderer()));
        QCOMPARE(view->listIntegracao()->itemRenderer()->rowHeight(), 40);
    }
};

QTEST_MAIN(TestIntegracaoView)
#include "tst_integracaoview.moc"
