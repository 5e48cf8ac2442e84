#include "comum/AMF.h"
#include "comum/formularios/FormularioPopView.h"
#include "comum/formularios/FormulariosView.h"
#include "comum/formularios/Modulo.h"
#include "controls/Button.h"
#include "historicoteste.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/Login.h"
#include "platform/device/Screen.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/SkinnableButton.h"
#include "support/GuiTest.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest/QtTest>

using platform::Value;

// The customer history tried as a new user would, against the standalone local gateway answering from its demo
// data (as scripts/demo runs it): a company's record found from the Clientes tile, the company's history, its hours, one of
// its events, its users and one user's history with that user's tickets. With KORVANA_SCREENS_DIR set, each step
// is also written there as a PNG.
class TestHistoricoDemo : public testutil::GuiTest
{
    Q_OBJECT

public:
    TestHistoricoDemo()
        : GuiTest(Gateway::DemoProgram)
    { }

private:
    platform::ViewNavigator *nav() { return app().navigator(); }
    QString topo() { return nav()->classNames().constLast(); }
    template<typename W>
    W *parte(const char *nome)
    {
        return app().activeView()->findChild<W *>(nome);
    }
    void foto(const QString &nome) { GuiTest::foto("historico", nome); }
    bool toca(const char *botao)
    {
        auto *b = parte<QAbstractButton>(botao);
        if (!b || !b->isEnabled())
            return false;
        QTest::mouseClick(b, Qt::LeftButton);
        return historicoteste::quieto();
    }
    comum::formularios::FormularioPopView *formulario()
    {
        return qobject_cast<comum::formularios::FormularioPopView *>(app().activeView());
    }
    platform::RecordList *lista(const char *nome = "listHistorico") { return parte<platform::RecordList>(nome); }
    void volta()
    {
        QTest::mouseClick(app().btnVoltar(), Qt::LeftButton);
        QVERIFY(historicoteste::quieto());
    }
    // From the Clientes tile, a search of every company, and the Estrela bakery's record with its shortcuts.
    void abreEstrela()
    {
        QVERIFY(entraComContaDemo());
        QVERIFY(historicoteste::quieto());
        auto *menu = app().activeView();
        skins::SkinnableButton *tile = nullptr;
        for (auto *b : menu->findChildren<skins::SkinnableButton *>()) {
            if (b->isVisibleTo(menu) && b->text() == QLatin1String("Clientes"))
                tile = b;
        }
        QVERIFY(tile);
        QTest::mouseClick(tile, Qt::LeftButton);
        QTRY_VERIFY(formulario() && formulario()->custom() && formulario()->custom()->filtrando());
        QVERIFY(historicoteste::quieto());
        // As a person would: once the form stands, with its lists.
        QTRY_VERIFY(formulario()->custom()->bCriado && formulario()->btnPesquisar()->isVisible());
        QVERIFY(historicoteste::quieto());
        QTest::qWait(100);
        QTest::mouseClick(formulario()->btnPesquisar(), Qt::LeftButton);
        QTRY_VERIFY(formulario()->modulo() && formulario()->modulo()->listConsulta()->count() == 3);
        QVERIFY(historicoteste::quieto());
        platform::RecordList *resultados = formulario()->modulo()->listConsulta();
        int estrela = -1;
        for (int i = 0; i < resultados->count(); ++i) {
            if (resultados->list()[i]["nomeempresa"].toText() == QLatin1String("Padaria Estrela Ltda."))
                estrela = i;
        }
        QVERIFY(estrela >= 0);
        QTRY_VERIFY(!resultados->visualRect(resultados->model()->index(estrela, 0)).isEmpty());
        QVERIFY(historicoteste::toca(resultados, estrela));
        QTRY_VERIFY(formulario() && formulario()->currentState() == QLatin1String("browse"));
        QVERIFY(historicoteste::quieto());
        QTRY_VERIFY(parte<QWidget>("boxBotoesAtalho")->isVisible());
    }

private slots:
    void init()
    {
        platform::Screen::setMetrics({QSize(1080, 1920), 480});
        GuiTest::init();
        app().resize(360, 640);
        app().show();
        QVERIFY(qobject_cast<korvana::Login *>(app().activeView()));
    }
    void cleanup()
    {
        GuiTest::cleanup();
        platform::Screen::resetMetrics();
    }

    void walkThroughACompanysHistory()
    {
        abreEstrela();
        if (QTest::currentTestFailed())
            return;
        foto("company");

        // Its history: every list of the company is open to it.
        QVERIFY(toca("btnHistorico"));
        QTRY_COMPARE(topo(), QString("HistoricoView"));
        QVERIFY(historicoteste::quieto());
        for (const char *botao : {"btnUsuariosCliente", "btnHelpDesk", "btnSolicitacao", "btnTelefonico", "btnTarefa",
                                  "btnEventos", "btnHoras", "btnFormularios"})
            QVERIFY2(parte<QAbstractButton>(botao)->isEnabled(), botao);
        QCOMPARE(parte<QLabel>("lblCliente")->text(), QString("Padaria Estrela Ltda."));
        foto("history");

        // The company's hours, listed in the history itself.
        QVERIFY(toca("btnHoras"));
        QTRY_VERIFY(parte<QWidget>("listaHoras"));
        QVERIFY(historicoteste::quieto());
        QTRY_COMPARE(parte<QWidget>("listaHoras")->findChild<platform::RecordList *>("listConsulta")->count(), 2);
        foto("hours");
        QVERIFY(toca("btnHoras"));

        // An event of its history, in its detail.
        QVERIFY(toca("btnEventos"));
        QTRY_COMPARE(topo(), QString("eventos.Historico"));
        QCOMPARE(lista("listEventos")->count(), 3);
        foto("events");
        QVERIFY(historicoteste::toca(lista("listEventos"), 0));
        QTRY_COMPARE(topo(), QString("EventosDetalhes"));
        QCOMPARE(parte<QLabel>("lblOperador")->text(), QString("Ana"));
        QVERIFY(!parte<QLabel>("lblData")->text().isEmpty());
        foto("event");
        volta();
        volta();

        // Its users, and the history of one of them with her own tickets.
        QTRY_COMPARE(topo(), QString("HistoricoView"));
        QVERIFY(historicoteste::quieto());
        QVERIFY(toca("btnUsuariosCliente"));
        QTRY_COMPARE(topo(), QString("historico.Usuarios"));
        QCOMPARE(lista("listConsulta")->count(), 2);
        QCOMPARE(lista("listConsulta")->list()[0]["nomecompleto"], Value("Carla Menezes"));
        foto("users");
        QVERIFY(historicoteste::toca(lista("listConsulta"), 0));
        QTRY_COMPARE(topo(), QString("HistoricoView"));
        QVERIFY(historicoteste::quieto());
        QCOMPARE(parte<QLabel>("lblCliente")->text(), QString("Carla Menezes"));
        QVERIFY(parte<QAbstractButton>("btnUsuario")->isEnabled());
        QVERIFY(!parte<QAbstractButton>("btnUsuariosCliente")->isVisible());
        foto("user-history");
        QVERIFY(toca("btnUsuario"));
        QTRY_VERIFY(parte<QWidget>("vUsuario")->isVisible());
        foto("user-record");
        QVERIFY(toca("btnUsuario"));
        QVERIFY(!parte<QWidget>("vUsuario")->isVisible());
        QVERIFY(toca("btnHelpDesk"));
        QTRY_COMPARE(topo(), QString("helpdesk.Historico"));
        QCOMPARE(lista()->count(), 2);
        foto("user-tickets");
    }

    // The company's hours shortcut opens the linked forms screen on the hours form, listing that company's hours.
    void hoursShortcutOpensTheCompanysHours()
    {
        abreEstrela();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(toca("btnHora"));
        QTRY_COMPARE(topo(), QString("FormulariosView"));
        QVERIFY(historicoteste::quieto());
        auto *paleta = qobject_cast<comum::formularios::FormulariosView *>(app().activeView());
        QVERIFY(paleta);
        QStringList secoes;
        for (const comum::formularios::Modulo *m : paleta->modulos())
            secoes << m->formulario;
        foto("hours-shortcut");
        QCOMPARE(secoes, QStringList{"horas"});
        QTest::mouseClick(paleta->titulos().at(0), Qt::LeftButton);
        QTRY_COMPARE(paleta->modulos().at(0)->listConsulta()->count(), 2);
        for (const Value &linha : paleta->modulos().at(0)->listConsulta()->list().items())
            QCOMPARE(linha["drscodempresa"], Value("205"));
    }
};

QTEST_MAIN(TestHistoricoDemo)
#include "tst_historicodemo.moc"
