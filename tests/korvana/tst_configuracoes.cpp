#include "comum/AMF.h"
#include "korvana/BlinkTimer.h"
#include "korvana/ChatState.h"
#include "korvana/Configuracoes.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/ModuleAlerts.h"
#include "korvana/comunicador/Chat.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/LocalStore.h"
#include "platform/device/MemoryCredentialStore.h"
#include "platform/shell/ActionBar.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "platform/wire/Settings.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QtTest/QtTest>

#include <optional>

using comum::AMF;
using korvana::Configuracoes;
using korvana::KorvanaMobile;
using korvana::comunicador::Chat;
using platform::Value;
using testutil::TestGateway;

// The settings view and logout: what it forgets, what it keeps, and the empty sign-in view it leaves.
class TestConfiguracoes : public testutil::GuiTest
{
    Q_OBJECT

    QStringList pilha() { return app().navigator()->classNames(); }
    Value guardado(const char *chave) { return app().myShared->getValorCampo(QString::fromLatin1(chave)); }

    // A signed-in session as a sign-in leaves it, with the chat transport of the destination, on the settings view
    // opened from the menu.
    Configuracoes *entra(const QString &destino = QStringLiteral("acme"))
    {
        fx->signIn(testutil::json("{\"codusuario\":\"51\",\"nome\":\"Ana\",\"colaboradores\":[{\"codusuario\":7}]}"));
        app().strChatDestination = destino;
        Chat::criaTransporteDaSessao();
        comum::SharedObject &loja = *app().myShared;
        loja.setValorCampo("emailLogin", "ana@acme.example");
        loja.setValorCampo("sigla", "acme");
        loja.setValorCampo("idioma", "pt_BR");
        loja.setValorCampo("autoLogin", true);
        loja.setValorCampo("deviceToken", "tok-1");
        loja.setValorCampo("ordernarhd", 2);
        loja.setValorCampo("ordernarsol", 1);
        loja.setValorCampo("ordernartf", 0);
        credenciais->setValue("pass", "segredo");
        app().chat().aOperadores = testutil::json("[{\"codusuario\":7,\"nome\":\"Caio\"}]");
        app().pblOperadoresSync();
        if (!app().navigator()->pushView(QStringLiteral("MenuView"))
            || !app().navigator()->pushView(QStringLiteral("Configuracoes")))
            return nullptr;
        return qobject_cast<Configuracoes *>(app().activeView());
    }

private slots:
    void cleanup()
    {
        GuiTest::cleanup();
        platform::LocalStore::setSpaceProbe({});
    }

    void settingsView()
    {
        Configuracoes *view = entra();
        QVERIFY(view);
        QCOMPARE(view->title(), QString("Configurações"));
        QVERIFY(view->data().isAbsent());
        QVERIFY(!view->imgLogout->pixmap().isNull());
        QVERIFY(!view->lblLogout->text().isEmpty());
        QVERIFY(!view->lblVersao->text().isEmpty());
        // Back leads to a new menu.
        QCOMPARE(app().actionBar()->navigationContent(), app().btnVoltar());
        QVERIFY(app().navigator()->popView());
        QCOMPARE(pilha(), QStringList({"Login", "MenuView"}));
    }

    // A tap on the logout label: the login forgotten, the session pointed back at the maker's gateway, the chat
    // roster dropped and the chat disconnected only while its status reads online, and an empty stack but for a
    // new sign-in view. The device token, the list orders and the user's session fields stay.
    void logout_data()
    {
        QTest::addColumn<QString>("destino");
        QTest::addColumn<bool>("online");
        QTest::newRow("socket chat, online") << "acme_socket" << true;
        QTest::newRow("socket chat, offline") << "acme_socket" << false;
        QTest::newRow("media-server chat, online") << "acme_novo" << true;
        QTest::newRow("no chat") << "acme" << false;
    }
    void logout()
    {
        QFETCH(QString, destino);
        QFETCH(bool, online);
        QPointer<Configuracoes> view = entra(destino);
        QVERIFY(view);
        const QPointer<korvana::comunicador::ChatSocket> socket = Chat::socket.data();
        const QPointer<korvana::comunicador::ChatFms> fms = Chat::fms.data();
        Chat::informaStatus(online);
        app().alertas().timer("helpdesk")->start();
        app().alertas().timer("forum")->start();
        app().alertas().timer("helpdesk")->setCor(0xFF6666);
        const QPointer<platform::View> antigo = app().activeView();

        QTest::mouseClick(view->lblLogout, Qt::LeftButton);

        QCOMPARE(guardado("emailLogin"), Value(""));
        QCOMPARE(guardado("sigla"), Value(""));
        QCOMPARE(guardado("idioma"), Value(""));
        QCOMPARE(guardado("autoLogin"), Value(false));
        QTRY_VERIFY(!credenciais->contains("pass"));
        QCOMPARE(guardado("deviceToken"), Value("tok-1"));
        QCOMPARE(guardado("ordernarhd"), Value(2));
        QCOMPARE(guardado("ordernarsol"), Value(1));
        QCOMPARE(guardado("ordernartf"), Value(0));

        QCOMPARE(app().strCaminhoGateway, KorvanaMobile::caminhoGatewayPadrao());
        QCOMPARE(app().strCaminhoGateway, platform::settings::developmentGateway());
        QVERIFY(app().strCaminhoGateway != gw.url());
        QCOMPARE(app().glbEmpresaLogada, QString("drs"));
        QVERIFY(!app().isLogado);
        QCOMPARE(app().CodUsuarioLogado, Value("51"));
        QCOMPARE(app().idioma, QString("pt_BR"));
        QVERIFY(app().chat().dpColaboradores.isNull());
        QVERIFY(!Chat::temTransporte());
        if (socket)
            QCOMPARE(socket->reconectarOnError(), !online);
        if (fms)
            QCOMPARE(fms->reconectarOnError(), !online);
        QVERIFY(!app().alertas().timer("helpdesk")->isActive());
        QVERIFY(!app().alertas().timer("forum")->isActive());
        QCOMPARE(app().alertas().timer("helpdesk")->cor(), 0xFFFFFFu);

        QCOMPARE(pilha(), QStringList({"Login"}));
        QCOMPARE(app().navigator()->length(), 1);
        QVERIFY(app().navigator()->dataAt(0).isAbsent());
        QCOMPARE(app().activeView()->className(), QString("Login"));
        QVERIFY(app().activeView() != antigo);
        QVERIFY(!app().navigator()->popView());
        QTRY_VERIFY(!view);

        // Signed out, the app becoming active asks for nothing and shows nothing.
        app().lifecycle()->notifyActivated();
        QCOMPARE(AMF::emAndamento(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(gw.requests().size(), 0);
        QCOMPARE(pilha(), QStringList({"Login"}));
    }

    // An answer to an activation of the ended sign-in that arrives after logout shows nothing over the sign-in view.
    void lateActivationReplyAfterLogout()
    {
        gw.on("notificacoes.getNotifications", [](const Value &) {
            return testutil::GatewayReply::success(testutil::json("[{\"codlanca\":1,\"recurso\":\"h\"}]")).delayed(300);
        });
        QPointer<Configuracoes> view = entra();
        app().lifecycle()->notifyActivated();
        QTRY_COMPARE(gw.requests().size(), 1);
        view->lblLogout_clickHandler();
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(pilha(), QStringList({"Login"}));
        QVERIFY(!app().alertas().timer("helpdesk")->isActive());
    }

    // A profile asked for by the ended sign-in that arrives after logout installs nothing: nobody is signed in
    // again, and the next activation asks for nothing.
    void lateProfileReplyAfterLogout()
    {
        gw.on("perfil.getPerfil", [](const Value &) {
            return testutil::GatewayReply::success(testutil::json(R"({"codusuario":"51","apelido":"Tarde"})"))
                .delayed(300);
        });
        QPointer<Configuracoes> view = entra();
        const Value antes = app().aUserLogged;
        app().pblIniciaPerfil("51", true);
        QTRY_COMPARE(gw.requests().size(), 1);
        view->lblLogout_clickHandler();
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCoreApplication::processEvents();
        QVERIFY(!app().isLogado);
        QVERIFY(app().aUserLogged.isSame(antes));
        app().lifecycle()->notifyActivated();
        QCoreApplication::processEvents();
        QCOMPARE(gw.requests().size(), 1);
        QCOMPARE(pilha(), QStringList({"Login"}));
    }

    // A device that keeps refusing the writes warns on each, and logout still runs to the end.
    void logoutWithTheStoreFull()
    {
        QPointer<Configuracoes> view = entra();
        platform::LocalStore::setSpaceProbe([](const QString &) { return qint64(0); });
        view->lblLogout_clickHandler();
        QCOMPARE(guardado("emailLogin"), Value(""));
        QCOMPARE(guardado("autoLogin"), Value(false));
        QVERIFY(!app().isLogado);
        QCOMPARE(app().glbEmpresaLogada, QString("drs"));
        QCOMPARE(pilha(), QStringList({"Login"}));
        QTRY_VERIFY(!credenciais->contains("pass"));
    }
};

QTEST_MAIN(TestConfiguracoes)
#include "tst_configuracoes.moc"
