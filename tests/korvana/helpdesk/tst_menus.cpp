#include "comum/AMF.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/helpdesk/TipoTicket.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest/QtTest>

using korvana::helpdesk::TipoTicket;
using platform::Value;
using testutil::json;

// Who may open which ticket or request, the module menus and the saved-filter lists.
class TestMenus : public testutil::GuiTest
{
    Q_OBJECT

    platform::ViewNavigator *nav() { return app().navigator(); }
    platform::View *tela() { return app().activeView(); }
    platform::RecordList *lista(const char *nome) { return tela()->findChild<platform::RecordList *>(nome); }
    bool ocupada() { return tela()->findChild<QProgressBar *>("bi")->isVisible(); }
    void toca(const char *nome, int linha)
    {
        platform::RecordList *lst = lista(nome);
        QVERIFY(lst);
        QCoreApplication::processEvents();
        const QRect area = lst->visualRect(lst->model()->index(linha, 0));
        QVERIFY(area.isValid());
        QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, area.center());
    }
    void entra(const char *perfil)
    {
        fx->signIn(json(perfil));
        QVERIFY(nav()->pushView("MenuView"));
    }

private slots:
    void init()
    {
        GuiTest::init();
        app().show();
        QVERIFY(QTest::qWaitForWindowExposed(&app()));
    }

    // The access rule of both kinds, by the user's access type; codes compare loosely.
    void accessRule_data()
    {
        QTest::addColumn<bool>("interno");
        QTest::addColumn<QByteArray>("tipo"); // the profile's access type, as JSON
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<bool>("permitido");
        const QByteArray meu = R"({"codusuario": 7})";
        const QByteArray alheio = R"({"codusuario": "8"})";
        const QByteArray paraMim = R"({"codoperadorpara": "7", "codoperadorde": 9})";
        const QByteArray deMim = R"({"codoperadorpara": 9, "codoperadorde": "7"})";
        const QByteArray deOutros = R"({"codoperadorpara": 9, "codoperadorde": 10})";
        const auto linha = [](const char *nome, bool interno, const char *tipo, const QByteArray &item, bool ok) {
            QTest::newRow(nome) << interno << QByteArray(tipo) << item << ok;
        };
        linha("ticket 0, own", false, "0", meu, true);
        linha("ticket 0, another's", false, "\"0\"", alheio, false);
        linha("ticket 1, another's", false, "1", alheio, true);
        linha("ticket 2, own as text", false, "\"2\"", R"({"codusuario": "7"})", true);
        linha("ticket 2, another's", false, "2", alheio, false);
        linha("ticket 3, another's", false, "3", alheio, true);
        linha("ticket 4, another's", false, "4", alheio, true);
        linha("ticket 5", false, "5", meu, false);
        linha("ticket, no type", false, "null", meu, false);
        linha("ticket, empty type", false, "\"\"", meu, false);
        linha("request 0, to me", true, "0", paraMim, true);
        linha("request 0, from me", true, "0", deMim, false);
        linha("request 2, from me", true, "2", deMim, true);
        linha("request 2, others'", true, "2", deOutros, false);
        linha("request 1, others'", true, "1", deOutros, true);
        linha("request 3, others'", true, "\"3\"", deOutros, true);
        linha("request 4, others'", true, "4", deOutros, true);
        linha("request 7", true, "7", paraMim, false);
    }
    void accessRule()
    {
        QFETCH(bool, interno);
        QFETCH(QByteArray, tipo);
        QFETCH(QByteArray, item);
        QFETCH(bool, permitido);
        Value perfil = json(R"({"codusuario": "7"})");
        perfil.set(interno ? "sol_codtipo" : "hd_codtipo", json(tipo.constData()));
        fx->signIn(perfil);
        const TipoTicket &kind = interno ? TipoTicket::solicitacao() : TipoTicket::helpDesk();
        QCOMPARE(kind.podeAbrir(json(item.constData())), permitido);
    }

    // A refusal tells why in an attention box; an allowed item shows none.
    void refusalText()
    {
        entra(R"({"codusuario": "7", "hd_codtipo": 0, "sol_codtipo": 0})");
        QVERIFY(!TipoTicket::helpDesk().pblPodeAcessarTicket(json(R"({"codusuario": 8})")));
        QVERIFY(!TipoTicket::solicitacao().pblPodeAcessarTicket(json(R"({"codoperadorpara": 8})")));
        QVERIFY(TipoTicket::helpDesk().pblPodeAcessarTicket(json(R"({"codusuario": 7})")));
        const QList<testutil::Caixa> caixas = testutil::caixas(tela());
        QCOMPARE(caixas.size(), 2);
        QCOMPARE(caixas.at(0).texto, QString("Infelizmente você não tem permissão para acessar este Ticket."));
        QCOMPARE(caixas.at(1).texto, QString("Infelizmente você não tem permissão para acessar esta Solicitação."));
        QCOMPARE(caixas.at(0).tipo, 1000);
    }

    // Each menu offers its pending items and its saved filters; a choice shows the busy state and opens its screen.
    void menus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("posicao");
        QTest::addColumn<QString>("aberta");
        QTest::newRow("help desk, pending") << "HelpDeskMenu" << 0 << "HelpDeskView";
        QTest::newRow("help desk, filters") << "HelpDeskMenu" << 1 << "HelpDeskFiltrosGravados";
        QTest::newRow("requests, pending") << "SolicitacaoMenu" << 0 << "SolicitacaoView";
        QTest::newRow("requests, filters") << "SolicitacaoMenu" << 1 << "SolicitacaoFiltrosGravados";
    }
    void menus()
    {
        QFETCH(QString, menu);
        QFETCH(int, posicao);
        QFETCH(QString, aberta);
        entra(R"({"codusuario": "7"})");
        QVERIFY(nav()->pushView(menu));
        QCOMPARE(lista("list")->count(), 2);
        QVERIFY(!ocupada());
        platform::View *antes = tela();
        toca("list", posicao);
        QCOMPARE(nav()->classNames().constLast(), aberta);
        QVERIFY(nav()->dataAt(nav()->length() - 1).isAbsent());
        QVERIFY(antes->isRetired());
    }

    // The saved filters come from the profile in its order; a tap opens the kind's list restricted to that filter,
    // with a new record each time; coming back lists them again, not busy.
    void savedFilters_data()
    {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("ramo");
        QTest::addColumn<QString>("lista");
        QTest::newRow("tickets") << "HelpDeskFiltrosGravados"
                                 << "inf_hd"
                                 << "HelpDeskView";
        QTest::newRow("requests") << "SolicitacaoFiltrosGravados"
                                  << "inf_hdinterno"
                                  << "SolicitacaoView";
    }
    void savedFilters()
    {
        QFETCH(QString, tela);
        QFETCH(QString, ramo);
        QFETCH(QString, lista);
        Value perfil = json(R"({"codusuario": "7"})");
        perfil.set(ramo, json(R"({"filtros": [{"codfiltro": 11, "nome": "Meus abertos"},
                                               {"codfiltro": "12", "nome": "Urgentes"}]})"));
        fx->signIn(perfil);
        QVERIFY(nav()->pushView(tela));
        QCOMPARE(this->tela()->title(), QString("Filtros Pré-Gravados"));
        QCOMPARE(this->lista("listFiltros")->count(), 2);
        QVERIFY(!this->tela()->findChild<QLabel *>("noScraps")->isVisible());
        QVERIFY(this->tela()->findChild<QWidget *>("line")->isVisible());

        toca("listFiltros", 1);
        QCOMPARE(nav()->classNames().constLast(), lista);
        // The list sends the record itself as its request, so it carries the paging too by now.
        const Value entrada = nav()->dataAt(nav()->length() - 1);
        QCOMPARE(entrada["tipo"], Value("filtradas"));
        QCOMPARE(entrada["metodo"], Value("getFiltro"));
        QVERIFY(entrada["codfiltro"].strictEquals(Value("12")));
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);

        QVERIFY(nav()->popView());
        QCOMPARE(nav()->classNames().constLast(), tela);
        QVERIFY(!ocupada());
        QVERIFY(this->tela()->findChild<QWidget *>("vExterno")->isEnabled());
        QCOMPARE(this->lista("listFiltros")->count(), 2);
        toca("listFiltros", 1);
        QVERIFY(!nav()->dataAt(nav()->length() - 1).isSame(entrada));
    }

    // Without saved filters: the empty notice, no line, no rows.
    void noSavedFilters_data()
    {
        QTest::addColumn<QByteArray>("ramo");
        QTest::newRow("an empty list") << QByteArray(R"({"filtros": []})");
        QTest::newRow("vazio") << QByteArray(R"({"filtros": {"vazio": true}})");
        QTest::newRow("no filters") << QByteArray("{}");
        QTest::newRow("no branch") << QByteArray("null");
    }
    void noSavedFilters()
    {
        QFETCH(QByteArray, ramo);
        Value perfil = json(R"({"codusuario": "7"})");
        perfil.set("inf_hdinterno", json(ramo.constData()));
        fx->signIn(perfil);
        QVERIFY(nav()->pushView("SolicitacaoFiltrosGravados"));
        QLabel *aviso = tela()->findChild<QLabel *>("noScraps");
        QVERIFY(aviso->isVisible());
        QCOMPARE(aviso->height(), 70);
        QVERIFY(!tela()->findChild<QWidget *>("line")->isVisible());
        QCOMPARE(lista("listFiltros")->count(), 0);
        QVERIFY(!ocupada());
    }
};

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
