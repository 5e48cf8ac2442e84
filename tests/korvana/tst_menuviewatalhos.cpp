#include "comum/AMF.h"
#include "korvana/BlinkTimer.h"
#include "korvana/ChatState.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/MenuView.h"
#include "korvana/ModuleAlerts.h"
#include "platform/shell/BusyOverlay.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/SkinnableButton.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"
#include "tst_menuviewutil.h"

#include <QPointer>
#include <QTimer>
#include <QtTest/QtTest>

#include <optional>

using comum::AMF;
using korvana::KorvanaMobile;
using korvana::MenuView;
using platform::Value;
using skins::SkinnableButton;
using testutil::GatewayReply;
using testutil::json;
using testutil::TestGateway;

namespace {

// Alert rows as the server sends them; the menu hands them over untouched.
const char *const Alertas = "[{\"codigo\":41,\"naolida\":\"1\",\"tipo\":\"2\"},{\"codigo\":42,\"naolida\":\"1\"}]";

} // namespace

// The shortcut tiles of the main menu: while their module's blink timer runs they ask for the user's unread
// alerts and open the module's alert list with them, or the module's menu when the reply says there are none.
class TestMenuViewAtalhos : public testutil::GuiTest
{
    Q_OBJECT

    QStringList pilha() { return app().navigator()->classNames(); }

    MenuView *abreMenu(bool retrato) { return menuteste::abreMenu(app(), retrato ? QSize(360, 640) : QSize(640, 360)); }
    // The requests of the menu (the first showing of the window also makes the app active, which asks for the
    // notifications).
    QList<testutil::GatewayRequest> pedidosAlertas() const
    {
        QList<testutil::GatewayRequest> result;
        for (const testutil::GatewayRequest &pedido : gw.requests()) {
            if (pedido.method.startsWith(u"alertas."))
                result.append(pedido);
        }
        return result;
    }
    static SkinnableButton *tile(const MenuView *menu, bool retrato, const QString &look)
    {
        return menuteste::tile(menu, retrato, look);
    }

private slots:
    void initTestCase()
    {
        GuiTest::initTestCase();
        // Nothing waits when the first showing of the window makes the app active.
        gw.on("notificacoes.getNotifications",
              [](const Value &) { return GatewayReply::success(json("{\"vazio\":true}")); });
    }
    void init()
    {
        GuiTest::init();
        fx->signIn();
    }

    void shortcuts_data()
    {
        QTest::addColumn<bool>("retrato");
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QByteArray>("campos"); // what the menu sets, besides the envelope
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<QString>("alvo");
        QTest::addColumn<QByteArray>("dados"); // empty: no data object

        const QByteArray lista = QByteArray("{\"alertas\":") + Alertas + "}";
        const QByteArray listaVazia = "{\"alertas\":{\"vazio\":true}}";
        const QByteArray respostaVazia = "{\"vazio\":true}";
        const QByteArray tarefas = "{\"ordemretorno\":\"datacodigoasc\",\"naolida\":true}";
        const QByteArray conhecimento = "{\"codusuario\":\"51\",\"ordemretorno\":\"\",\"naolida\":true}";
        const QByteArray solicitacoes = "{\"codusuario\":\"51\",\"naolida\":true,\"ordemretorno\":\"\"}";
        const QByteArray ticketRetrato = "{\"codusuario\":\"51\",\"naolida\":true,\"ordemretorno\":\"\"}";
        const QByteArray ticketPaisagem = "{\"codusuario\":\"51\",\"naolida\":true}";

        for (const bool retrato : {true, false}) {
            const char *o = retrato ? "portrait" : "landscape";
            const auto row
                = [&](const char *caso, const char *look, const char *timer, const char *metodo,
                      const QByteArray &campos, const QByteArray &resposta, const char *alvo, const QByteArray &dados) {
                      QTest::addRow("%s, %s", o, caso) << retrato << QString(look) << QString(timer) << QString(metodo)
                                                       << campos << resposta << QString(alvo) << dados;
                  };
            row("tasks", "TDrsButtonTarefas", "alertaTimer", "alertas.getAlertasTarefa", tarefas, lista,
                "TarefasAlertas", Alertas);
            row("tasks, alertas empty", "TDrsButtonTarefas", "alertaTimer", "alertas.getAlertasTarefa", tarefas,
                listaVazia, "TarefasAlertas", "{\"vazio\":true}");
            row("tasks, reply empty", "TDrsButtonTarefas", "alertaTimer", "alertas.getAlertasTarefa", tarefas,
                respostaVazia, "TarefasAlertas", {});
            row("knowledge", "TDrsButtonConhecimento", "conhecimentoTimer", "alertas.getAlertasConhecimento",
                conhecimento, lista, "GestaoCAlertas", Alertas);
            row("knowledge, alertas empty", "TDrsButtonConhecimento", "conhecimentoTimer",
                "alertas.getAlertasConhecimento", conhecimento, listaVazia, "GestaoCArvoresView", {});
            row("requests", "TDrsButtonSolicitacoes", "ticketInternoTimer", "alertas.getAlertasSolicitacao",
                solicitacoes, lista, "SolicitacoesAlertas", Alertas);
            row("requests, alertas empty", "TDrsButtonSolicitacoes", "ticketInternoTimer",
                "alertas.getAlertasSolicitacao", solicitacoes, listaVazia, "SolicitacoesAlertas", "{\"vazio\":true}");
            row("requests, reply empty", "TDrsButtonSolicitacoes", "ticketInternoTimer",
                "alertas.getAlertasSolicitacao", solicitacoes, respostaVazia, "SolicitacaoMenu", {});
            const QByteArray &ticket = retrato ? ticketRetrato : ticketPaisagem;
            row("help desk", "TDrsButtonHelpDesk", "ticketTimer", "alertas.getAlertasTicket", ticket, lista,
                "HelpDeskAlertas", Alertas);
            row("help desk, alertas empty", "TDrsButtonHelpDesk", "ticketTimer", "alertas.getAlertasTicket", ticket,
                listaVazia, "HelpDeskMenu", {});
        }
    }
    void shortcuts()
    {
        QFETCH(bool, retrato);
        QFETCH(QString, look);
        QFETCH(QString, timer);
        QFETCH(QString, metodo);
        QFETCH(QByteArray, campos);
        QFETCH(QByteArray, resposta);
        QFETCH(QString, alvo);
        QFETCH(QByteArray, dados);
        const Value data = json(resposta.constData());
        gw.on(metodo, [data](const Value &) { return GatewayReply::success(data); });
        app().findChild<korvana::BlinkTimer *>(timer)->start();
        QPointer<MenuView> menu = abreMenu(retrato);
        QVERIFY(menu);
        QTest::mouseClick(tile(menu, retrato, look), Qt::LeftButton);
        // Busy while the request runs.
        QVERIFY(!menu->bi->isHidden());
        QVERIFY(!(retrato ? menu->vExterno : menu->vExternol)->isEnabled());
        QTRY_COMPARE(pilha(), QStringList({"Login", "MenuView", alvo}));

        const QList<testutil::GatewayRequest> pedidos = pedidosAlertas();
        QCOMPARE(pedidos.size(), 1);
        const Value pedido = pedidos.at(0).request;
        QCOMPARE(pedidos.at(0).method, metodo);
        const Value esperado = json(campos.constData());
        for (const QString &campo : esperado.keys())
            QCOMPARE(pedido[campo], esperado[campo]);
        // The envelope names the user on every request, the tasks one included.
        QCOMPARE(pedido["codusuario"], Value("51"));
        for (const char *campo : {"minlimit", "maxlimit", "ultimo", "qtderegistros"})
            QVERIFY2(!pedido.has(campo), campo);
        if (!esperado.has("ordemretorno"))
            QVERIFY(!pedido.has("ordemretorno"));

        const Value dado = app().navigator()->dataAt(2);
        if (dados.isEmpty())
            QVERIFY2(dado.isAbsent(), qPrintable(dado.debugText()));
        else
            QVERIFY2(testutil::sameData(dado, json(dados.constData())), qPrintable(dado.debugText()));
    }

    // A failed alert request opens no view; its box shows, and the menu leaves its busy state so that its tiles
    // take taps again.
    void failedRequestLeavesAUsableMenu_data()
    {
        QTest::addColumn<QString>("falha");
        QTest::newRow("error reply") << "erro";
        QTest::newRow("fault") << "fault";
        QTest::newRow("HTTP 500") << "http";
    }
    void failedRequestLeavesAUsableMenu()
    {
        QFETCH(QString, falha);
        gw.on("alertas.getAlertasTicket", [falha](const Value &) {
            if (falha == u"fault")
                return GatewayReply::fault(json(R"({"faultCode":"Server.Error"})"));
            if (falha == u"http")
                return GatewayReply::httpStatus(500);
            return GatewayReply::error(json("{\"error\":true,\"errno\":-1,\"msg\":\"Falhou\",\"tipo\":1003}"));
        });
        app().alertas().timer("helpdesk")->start();
        QPointer<MenuView> menu = abreMenu(true);
        QTest::mouseClick(tile(menu, true, "TDrsButtonHelpDesk"), Qt::LeftButton);
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QTRY_COMPARE(testutil::caixas(menu).size(), 1);
        QCOMPARE(pilha(), QStringList({"Login", "MenuView"}));
        QVERIFY(menu->bi->isHidden());
        QVERIFY(menu->vExterno->isEnabled());
        QVERIFY(menu->vExternol->isEnabled());

        // The next tap goes through.
        app().alertas().timer("helpdesk")->stop();
        QTest::mouseClick(tile(menu, true, "TDrsButtonHelpDesk"), Qt::LeftButton);
        QCOMPARE(pilha(), QStringList({"Login", "MenuView", "HelpDeskMenu"}));
    }

    // The notes and forum tiles blink but always open their module's list; a shortcut tile's timer ends once its
    // alert list is on screen, so the next menu opens the module's own menu without asking.
    void blinkEndsOnceTheAlertsAreShown()
    {
        gw.on("alertas.getAlertasTarefa", [](const Value &) {
            return GatewayReply::success(json((QByteArray("{\"alertas\":") + Alertas + "}").constData()));
        });
        app().alertas().timer("recados")->start();
        app().alertas().timer("tarefas")->start();
        QPointer<MenuView> menu = abreMenu(true);
        QTest::mouseClick(tile(menu, true, "TDrsButtonTarefas"), Qt::LeftButton);
        QTRY_COMPARE(pilha(), QStringList({"Login", "MenuView", "TarefasAlertas"}));
        QVERIFY(!app().alertas().timer("tarefas")->isActive());
        QCOMPARE(app().alertas().timer("tarefas")->cor(), 0xFFFFFFu);
        QVERIFY(app().alertas().timer("recados")->isActive());

        QVERIFY(app().navigator()->popView());
        menu = qobject_cast<MenuView *>(app().activeView());
        QTRY_COMPARE(menu->currentState(), MenuView::portraitPhone);
        QTest::mouseClick(tile(menu, true, "TDrsButtonTarefas"), Qt::LeftButton);
        QCOMPARE(pilha(), QStringList({"Login", "MenuView", "TarefasMenu"}));
        QCOMPARE(pedidosAlertas().size(), 1);

        QVERIFY(app().navigator()->popView());
        menu = qobject_cast<MenuView *>(app().activeView());
        QTRY_COMPARE(menu->currentState(), MenuView::portraitPhone);
        QTest::mouseClick(tile(menu, true, "TDrsButtonRecados"), Qt::LeftButton);
        QCOMPARE(pilha(), QStringList({"Login", "MenuView", "RecadosView"}));
        QVERIFY(!app().alertas().timer("recados")->isActive());
        QCOMPARE(pedidosAlertas().size(), 1);
    }
};

QTEST_MAIN(TestMenuViewAtalhos)
#include "tst_menuviewatalhos.moc"
