#include "comum/AMF.h"
#include "controls/Button.h"
#include "korvana/BlinkTimer.h"
#include "korvana/Configuracoes.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/Login.h"
#include "korvana/MenuView.h"
#include "korvana/ModuleAlerts.h"
#include "korvana/notificacoes/ListaNotificacoes.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/MemoryCredentialStore.h"
#include "platform/device/Screen.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/SkinnableButton.h"
#include "support/AppFixture.h"
#include "support/DemoAccount.h"
#include "support/DemoGatewayProcess.h"
#include "support/GuiTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest/QtTest>

#include <optional>

using korvana::KorvanaMobile;
using korvana::MenuView;
using platform::Value;

// The home screens tried as a new user would, against the standalone local gateway answering from its demo data
// (as scripts/demo runs it): sign in, the menu with its tiles, the notifications list, the tiles blinking for the
// modules it named, an alert shortcut, the settings and logout back to an empty sign-in form. With
// KORVANA_SCREENS_DIR set, each step is also written there as a PNG.
class TestMenuViewDemo : public testutil::GuiTest
{
    Q_OBJECT

public:
    TestMenuViewDemo()
        : GuiTest(Gateway::DemoProgram)
    { }

private:
    QStringList pilha() { return app().navigator()->classNames(); }
    template<typename V>
    V *tela()
    {
        return dynamic_cast<V *>(app().activeView());
    }
    QLineEdit *campo(const char *nome) { return tela<korvana::Login>()->findChild<QLineEdit *>(nome); }
    void foto(const QString &nome) { GuiTest::foto("demo", nome); }

private slots:
    void init()
    {
        // A 5-inch phone, for the app and for the chrome's looks alike.
        platform::Screen::setMetrics({QSize(1080, 1920), 480});
        GuiTest::init();
        app().resize(360, 640);
        app().show();
        QVERIFY(tela<korvana::Login>());
    }
    void cleanup()
    {
        GuiTest::cleanup();
        platform::Screen::resetMetrics();
    }

    void walkThroughTheHomeScreens()
    {
        const testutil::DemoAccount conta = testutil::demoAccount();
        QVERIFY(!conta.email.isEmpty() && !conta.senha.isEmpty() && !conta.sigla.isEmpty());

        // Sign in as the person would, through the form.
        foto("signin");
        campo("edtEmail")->setText(conta.email);
        campo("edtSenha")->setText(conta.senha);
        campo("edtSigla")->setText(conta.sigla);
        QTest::mouseClick(tela<korvana::Login>()->findChild<controls::Button *>("btnEntrar"), Qt::LeftButton);
        QTRY_COMPARE(pilha(), QStringList({"Login", "MenuView"}));
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
        MenuView *menu = tela<MenuView>();
        QTRY_COMPARE(menu->currentState(), MenuView::portraitPhone);
        QCOMPARE(menu->title(), QString("Início"));
        int tiles = 0;
        for (const auto *botao : menu->vExterno->findChildren<skins::SkinnableButton *>())
            tiles += botao->isVisibleTo(menu) ? 1 : 0;
        QCOMPARE(tiles, 9);
        foto("menu");

        // Coming back to the app while notifications wait brings their list.
        app().lifecycle()->notifyActivated();
        QTRY_COMPARE(pilha(), QStringList({"Login", "MenuView", "ListaNotificacoes"}));
        auto *lista = tela<korvana::notificacoes::ListaNotificacoes>();
        QVERIFY(lista);
        auto *linhas = lista->findChild<platform::RecordList *>("lstNotificacoes");
        QTRY_COMPARE(linhas->count(), 9);
        foto("notifications");
        // Each module they named blinks on the menu.
        for (QTimer *timer : {app().alertas().timer("recados"), app().alertas().timer("forum"),
                              app().alertas().timer("tarefas"), app().alertas().timer("conhecimento"),
                              app().alertas().timer("solicitacao"), app().alertas().timer("helpdesk")})
            QVERIFY2(timer->isActive(), qPrintable(timer->objectName()));

        QTest::mouseClick(lista->findChild<controls::Button *>("btnFechar"), Qt::LeftButton);
        QTRY_VERIFY(tela<MenuView>());
        menu = tela<MenuView>();
        auto *helpDesk = menu->findChild<skins::SkinnableButton *>("btnHelpDeskpp");
        QTRY_COMPARE(helpDesk->skinClass(), QString("TDrsHelpDeskAlerta"));
        foto("menu-blinking");

        // The help-desk tile opens the unread ticket alerts while it blinks, and blinks no more afterwards.
        QTest::mouseClick(helpDesk, Qt::LeftButton);
        QTRY_COMPARE(pilha().constLast(), QString("HelpDeskAlertas"));
        const Value alertas = app().navigator()->dataAt(app().navigator()->length() - 1);
        QVERIFY(alertas.isList() && alertas.size() == 1);
        QCOMPARE(alertas[0]["codticket"], Value("4512"));
        QVERIFY(!app().alertas().timer("helpdesk")->isActive());
        foto("helpdesk-alerts");
        QTest::mouseClick(app().btnVoltar(), Qt::LeftButton);
        QTRY_VERIFY(tela<MenuView>());

        // Settings, and logout back to an empty form that waits for the user.
        QTest::mouseClick(tela<MenuView>()->btnConfiguracoes, Qt::LeftButton);
        QTRY_VERIFY(tela<korvana::Configuracoes>());
        foto("settings");
        QTest::mouseClick(tela<korvana::Configuracoes>()->lblLogout, Qt::LeftButton);
        QCOMPARE(pilha(), QStringList({"Login"}));
        QTRY_VERIFY(!credenciais->contains("pass"));
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
        QCOMPARE(campo("edtEmail")->text(), QString());
        QCOMPARE(campo("edtSenha")->text(), QString());
        QCOMPARE(campo("edtSigla")->text(), QString());
        QVERIFY(campo("edtEmail")->isVisibleTo(tela<korvana::Login>()));
        QVERIFY(!tela<korvana::Login>()->logando());
        foto("signin-after-logout");
    }
};

QTEST_MAIN(TestMenuViewDemo)
#include "tst_menuviewdemo.moc"
