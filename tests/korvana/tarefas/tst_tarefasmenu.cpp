#include "comum/AMF.h"
#include "controls/ListSpark.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/tarefas/Modulo.h"
#include "korvana/tarefas/TarefasFiltrosGravados.h"
#include "korvana/tarefas/TarefasMenu.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "tarefasteste.h"
#include "testgateway/TestGateway.h"

#include <QFrame>
#include <QLabel>
#include <QtTest/QtTest>

using comum::AMF;
using platform::Value;
using tarefasteste::perfil;
using testutil::canonicalJson;
using testutil::GatewayReply;
using testutil::json;

// The task menu and the saved task filters: what each entry opens, with which data object.
class TestTarefasMenu : public testutil::GuiTest
{
    Q_OBJECT

    platform::ViewNavigator *nav() { return app().navigator(); }
    platform::RecordList *lista(const char *nome)
    {
        return app().activeView()->findChild<platform::RecordList *>(nome);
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

    void entries_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QByteArray>("dados"); // empty: no data object
        QTest::newRow("pending") << 0 << "tarefas.Modulo"
                                 << QByteArray(R"({"fromHistorico": false, "tipo": "pendentes", "iTipoFiltro": 1,
                                        "filtroObj": null})");
        QTest::newRow("delegated") << 1 << "tarefas.Modulo"
                                   << QByteArray(R"({"fromHistorico": false, "tipo": "delegadas", "iTipoFiltro": 2,
                                          "filtroObj": null})");
        QTest::newRow("saved filters") << 2 << "TarefasFiltrosGravados" << QByteArray();
        QTest::newRow("projects") << 3 << "TarefasProjeto"
                                  << QByteArray(R"({"fromHistorico": false, "tipo": "pendentes",
                                         "currentState": null})");
    }
    // Each entry opens its screen, also a second time after going back.
    void entries()
    {
        QFETCH(int, linha);
        QFETCH(QString, tela);
        QFETCH(QByteArray, dados);
        QVERIFY(nav()->pushView("TarefasMenu"));
        QCOMPARE(app().activeView()->title(), QString("Tarefas"));
        QCOMPARE(lista("list")->count(), 4);
        for (int vez = 0; vez < 2; ++vez) {
            QVERIFY(tarefasteste::toca(lista("list"), linha));
            QCOMPARE(nav()->classNames(), QStringList({"Login", "TarefasMenu", tela}));
            const Value dado = nav()->dataAt(2);
            if (dados.isEmpty())
                QVERIFY(dado.isAbsent());
            else
                QCOMPARE(canonicalJson(dado), canonicalJson(json(dados.constData())));
            QTRY_COMPARE(AMF::emAndamento(), 0);
            QVERIFY(nav()->popView());
            QVERIFY(app().activeView()->findChild<QWidget *>("vExterno")->isEnabled());
        }
    }

    // The filters installed with the profile, the blank entry first, each opening the list of its code.
    void savedFilters()
    {
        Value p = perfil(R"({"tarefa_filtros": [{"codfiltro": 22, "nome": "Vencendo hoje"},
                                                 {"codfiltro": 21, "nome": "Atrasadas"}]})");
        app().pblIniciaPerfil(Value(), false, p);
        QVERIFY(nav()->pushView("TarefasFiltrosGravados"));
        QCOMPARE(app().activeView()->title(), QString("Filtros Pré-Gravados"));
        platform::RecordList *filtros = lista("listFiltros");
        QCOMPARE(filtros->count(), 3);
        QStringList nomes;
        for (const Value &f : filtros->list().items())
            nomes.append(f["nome"].toText());
        QCOMPARE(nomes, QStringList({"", "Atrasadas", "Vencendo hoje"}));
        QVERIFY(!app().activeView()->findChild<QLabel *>("noScraps")->isVisible());

        for (const auto &[linha, codigo] : {std::pair{0, 0}, std::pair{2, 22}}) {
            QVERIFY(tarefasteste::toca(lista("listFiltros"), linha));
            QCOMPARE(nav()->classNames().constLast(), korvana::tarefas::Modulo::NomeTela);
            QCOMPARE(canonicalJson(nav()->dataAt(nav()->length() - 1)),
                     canonicalJson(Value::record({{"tipo", "filtradas"}, {"codfiltro", codigo}})));
            QTRY_COMPARE(gw.requestsTo("tf_tarefa.getFiltro").size(), linha == 0 ? 1 : 2);
            QCOMPARE(gw.requestsTo("tf_tarefa.getFiltro").constLast()["codfiltro"], Value(codigo));
            QTRY_COMPARE(AMF::emAndamento(), 0);
            QVERIFY(nav()->popView());
        }
    }
    void noSavedFilters()
    {
        for (const char *filtros : {R"({"tarefa_filtros": []})", "{}"}) {
            fx->signIn(perfil(filtros));
            QVERIFY(nav()->pushView("TarefasFiltrosGravados"));
            auto *noScraps = app().activeView()->findChild<QLabel *>("noScraps");
            QVERIFY(noScraps->isVisible());
            QCOMPARE(noScraps->height(), 70);
            QVERIFY(!app().activeView()->findChild<QFrame *>("line")->isVisible());
            QCOMPARE(lista("listFiltros")->count(), 0);
            QVERIFY(nav()->popView());
        }
    }
};

QTEST_MAIN(TestTarefasMenu)
#include "tst_tarefasmenu.moc"
