#include "comum/AMF.h"
#include "comum/language.h"
#include "korvana/KorvanaMobile.h"
#include "platform/device/AppLifecycle.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "platform/shell/ViewRegistry.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QtTest/QtTest>

#include <optional>

using comum::AMF;
using platform::Value;
using testutil::GatewayReply;
using testutil::json;
using testutil::TestGateway;

// What the app does each time it becomes active: while a user is signed in it asks for the notifications waiting
// and shows the notifications list when there are any.
class TestActivation : public testutil::GuiTest
{
    Q_OBJECT

    void ativa() { app().lifecycle()->notifyActivated(); }

private slots:
    void nothingSentWhileSignedOut()
    {
        ativa();
        QCOMPARE(AMF::emAndamento(), 0);

        // Signed in, then logged out: the user code stays, yet nothing is asked.
        fx->signIn();
        app().isLogado = false;
        ativa();
        QCOMPARE(AMF::emAndamento(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(gw.requests().size(), 0);
        QCOMPARE(app().navigator()->classNames(), QStringList({"Login"}));
    }

    void signedIn_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("pilha");
        const QStringList comLista{"Login", "ListaNotificacoes"};
        QTest::newRow("entries") << QByteArray(R"([{"codlanca":1,"recurso":"h","codrecurso":7}])") << comLista;
        QTest::newRow("nothing waits") << QByteArray(R"({"vazio":true})") << QStringList({"Login"});
        QTest::newRow("error reply") << QByteArray(R"({"error":true,"errno":-1,"msg":"secao"})")
                                     << QStringList({"Login"});
    }
    void signedIn()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, pilha);
        fx->signIn();
        const Value resposta = json(data.constData());
        gw.on("notificacoes.getNotifications", [resposta](const Value &) { return GatewayReply::success(resposta); });
        ativa();
        QTRY_COMPARE(AMF::emAndamento(), 0);

        // The list, once shown, asks for its entries again itself.
        QCOMPARE(gw.requests().size(), pilha.size() == 2 ? 2 : 1);
        const Value pedido = gw.requests().at(0).request;
        QCOMPARE(gw.requests().at(0).method, QString("notificacoes.getNotifications"));
        QCOMPARE(pedido["codusuario"], Value("51"));
        QVERIFY(!pedido.has("requestnotgetalerta")); // with the busy indicator
        QCOMPARE(app().navigator()->classNames(), pilha);
        if (resposta["error"].truthy())
            QCOMPARE(testutil::caixas(app().activeView()).size(), 1);
    }

    // Each activation with entries pushes the list over whatever is shown; a list already shown takes the new
    // entries in place instead of a copy being pushed over it.
    void pushesOverWhatIsShownButNotOverTheList()
    {
        fx->signIn();
        int vez = 0;
        gw.on("notificacoes.getNotifications", [&vez](const Value &) {
            return GatewayReply::success(vez == 1 ? json(R"([{"codlanca":1,"recurso":"h","assunto":"Um"}])")
                                                  : json(R"([{"codlanca":1,"recurso":"h","assunto":"Um"},)"
                                                         R"({"codlanca":2,"recurso":"t","assunto":"Dois"}])"));
        });
        QVERIFY(app().navigator()->pushView("MenuView"));
        for (vez = 1; vez <= 2; ++vez) {
            ativa();
            QTRY_COMPARE(AMF::emAndamento(), 0);
        }
        QCOMPARE(app().navigator()->classNames(), QStringList({"Login", "MenuView", "ListaNotificacoes"}));
        QVERIFY(app().navigator()->dataAt(2).isAbsent());
        const auto *linhas = app().activeView()->findChild<platform::RecordList *>("lstNotificacoes");
        QVERIFY(linhas);
        QCOMPARE(linhas->count(), 2);
    }
};

QTEST_MAIN(TestActivation)
#include "tst_activation.moc"
