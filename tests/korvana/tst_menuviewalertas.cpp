#include "comum/AMF.h"
#include "korvana/BlinkTimer.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/ModuleAlerts.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/Device.h"
#include "platform/device/LocalPushService.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QTimer>
#include <QtTest/QtTest>

#include <optional>

using comum::AMF;
using korvana::BlinkTimer;
using korvana::KorvanaMobile;
using platform::Value;
using testutil::GatewayReply;
using testutil::json;
using testutil::TestGateway;

namespace {

const QStringList Timers{"recadoTimer",       "forumTimer",         "alertaTimer",
                         "conhecimentoTimer", "ticketInternoTimer", "ticketTimer"};

} // namespace

// What starts the module blink timers that the main menu shows (notifications naming the module, from the
// activation, the push registration or a selected push notification) and what stops them (the module's menu or
// alert list on screen, logout).
class TestMenuViewAlertas : public testutil::GuiTest
{
    Q_OBJECT

    std::optional<platform::LocalPushService> push;

    QStringList rodando()
    {
        QStringList nomes;
        for (const QString &nome : Timers) {
            if (app().findChild<BlinkTimer *>(nome)->isActive())
                nomes << nome;
        }
        return nomes;
    }
    void respondeNotificacoes(const char *data)
    {
        const Value resposta = json(data);
        gw.on("notificacoes.getNotifications", [resposta](const Value &) { return GatewayReply::success(resposta); });
    }

private slots:
    void init()
    {
        push.emplace();
        platform::PushService::setInstance(&*push);
        GuiTest::init();
        fx->signIn();
    }
    void cleanup()
    {
        GuiTest::cleanup();
        platform::PushService::setInstance(nullptr);
        push.reset();
    }

    // The resource code of each entry names the module whose timer starts.
    void resourceCodes_data()
    {
        QTest::addColumn<QByteArray>("notificacoes");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("note and ticket") << QByteArray(
            "[{\"codlanca\":1,\"recurso\":\"r\"},{\"codlanca\":2,\"recurso\":\"h\"}]")
                                         << QStringList({"recadoTimer", "ticketTimer"});
        QTest::newRow("lone entry") << QByteArray("{\"codlanca\":1,\"recurso\":\"t\"}") << QStringList({"alertaTimer"});
        QTest::newRow("forum") << QByteArray("[{\"recurso\":\"f\",\"codtopico\":3}]") << QStringList({"forumTimer"});
        QTest::newRow("request") << QByteArray("[{\"recurso\":\"s\"}]") << QStringList({"ticketInternoTimer"});
        for (const char *codigo : {"i", "m", "p", "l"}) {
            QTest::addRow("knowledge %s", codigo)
                << (QByteArray("[{\"recurso\":\"") + codigo + "\"}]") << QStringList({"conhecimentoTimer"});
        }
        QTest::newRow("nothing waits") << QByteArray("{\"vazio\":true}") << QStringList();
        QTest::newRow("codes of no module")
            << QByteArray("[{\"recurso\":\"k\"},{\"recurso\":\"u\"},{\"recurso\":\"3\"},{\"recurso\":\"c\"},"
                          "{\"recurso\":\"H\"},{\"recurso\":\"\"},{}]")
            << QStringList();
        QTest::newRow("not records") << QByteArray("[\"h\",7,null]") << QStringList();
    }
    void resourceCodes()
    {
        QFETCH(QByteArray, notificacoes);
        QFETCH(QStringList, esperados);
        app().alertas().pblAlertaModulos(json(notificacoes.constData()));
        QCOMPARE(rodando(), esperados);
    }

    // While the app is signed in, each way in which notifications arrive starts their modules' timers.
    void activationStartsTheTimers()
    {
        respondeNotificacoes("[{\"codlanca\":1,\"recurso\":\"h\"},{\"codlanca\":2,\"recurso\":\"f\"}]");
        app().lifecycle()->notifyActivated();
        QTRY_COMPARE(app().navigator()->classNames(), QStringList({"Login", "ListaNotificacoes"}));
        QCOMPARE(rodando(), QStringList({"forumTimer", "ticketTimer"}));
    }
    void pushRegistrationStartsTheTimers()
    {
        respondeNotificacoes("[{\"codlanca\":1,\"recurso\":\"s\"}]");
        platform::Device::setPlatform(platform::Device::Platform::Android);
        push->setSupported(true);
        app().myShared->setValorCampo("deviceToken", "tok-1");
        app().pblPushRegister();
        push->emitToken("tok-1");
        QTRY_COMPARE(app().navigator()->classNames(), QStringList({"Login", "ListaNotificacoes"}));
        QCOMPARE(rodando(), QStringList({"ticketInternoTimer"}));
    }
    void selectedNotificationStartsItsTimer_data()
    {
        QTest::addColumn<bool>("logado");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("signed in") << true << QStringList({"conhecimentoTimer"});
        QTest::newRow("after a logout") << false << QStringList();
    }
    void selectedNotificationStartsItsTimer()
    {
        QFETCH(bool, logado);
        QFETCH(QStringList, esperados);
        platform::Device::setPlatform(platform::Device::Platform::Android);
        push->setSupported(true);
        app().pblPushRegister();
        push->emitRegistrationFailed("no network");
        app().isLogado = logado;
        push->emitSelected(json("{\"codlanca\":1,\"recurso\":\"i\"}"));
        QCOMPARE(rodando(), esperados);
    }

    // A module's timer stops, its colour white again, once its menu or its alert list is shown, however it is
    // reached; other screens leave it running.
    void moduleScreensStopTheirTimer_data()
    {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("timer");
        QTest::newRow("notes") << "RecadosView"
                               << "recadoTimer";
        QTest::newRow("forum") << "ForumView"
                               << "forumTimer";
        QTest::newRow("task menu") << "TarefasMenu"
                                   << "alertaTimer";
        QTest::newRow("task alerts") << "TarefasAlertas"
                                     << "alertaTimer";
        QTest::newRow("knowledge trees") << "GestaoCArvoresView"
                                         << "conhecimentoTimer";
        QTest::newRow("knowledge alerts") << "GestaoCAlertas"
                                          << "conhecimentoTimer";
        QTest::newRow("request menu") << "SolicitacaoMenu"
                                      << "ticketInternoTimer";
        QTest::newRow("request alerts") << "SolicitacoesAlertas"
                                        << "ticketInternoTimer";
        QTest::newRow("help-desk menu") << "HelpDeskMenu"
                                        << "ticketTimer";
        QTest::newRow("help-desk alerts") << "HelpDeskAlertas"
                                          << "ticketTimer";
    }
    void moduleScreensStopTheirTimer()
    {
        QFETCH(QString, tela);
        QFETCH(QString, timer);
        for (const QString &nome : Timers) {
            app().findChild<BlinkTimer *>(nome)->start();
            app().findChild<BlinkTimer *>(nome)->setCor(BlinkTimer::Alerta);
        }
        QVERIFY(app().navigator()->pushView(QStringLiteral("ListaNotificacoes")));
        QVERIFY(app().navigator()->pushView(QStringLiteral("MenuView")));
        QCOMPARE(rodando(), Timers);
        QVERIFY(app().navigator()->pushView(tela));
        QStringList outros = Timers;
        outros.removeOne(timer);
        QCOMPARE(rodando(), outros);
        for (const QString &nome : Timers)
            QCOMPARE(app().findChild<BlinkTimer *>(nome)->cor(), nome == timer ? 0xFFFFFFu : 0xFF6666u);
    }
};

QTEST_MAIN(TestMenuViewAlertas)
#include "tst_menuviewalertas.moc"
