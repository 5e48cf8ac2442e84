#include "comum/AMF.h"
#include "comum/MessageDlg.h"
#include "controls/Button.h"
#include "korvana/Configuracoes.h"
#include "korvana/KorvanaMobile.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProperties.h"
#include "platform/device/LocalPushService.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest/QtTest>

#include <optional>

using comum::AMF;
using platform::Device;
using platform::DeviceProperties;
using platform::LocalPushService;
using platform::PushService;
using platform::Value;
using testutil::GatewayReply;
using testutil::json;
using testutil::TestGateway;

namespace {

const QString Oferta = QStringLiteral("Deseja cadastrar este dispositivo na sua lista de Notificações do Korvana?");
const QStringList SoLogin{"Login"};
const QStringList ComMenu{"Login", "MenuView"};
const QStringList ComLista{"Login", "ListaNotificacoes"};

} // namespace

// Registering the device for push notifications after a sign-in, and the first view that follows it.
class TestPush : public testutil::GuiTest
{
    Q_OBJECT

    std::optional<LocalPushService> push;

    QStringList pilha() { return app().navigator()->classNames(); }
    QStringList metodos() const
    {
        QStringList result;
        for (const auto &pedido : gw.requests())
            result << pedido.method;
        return result;
    }
    QString tokenGuardado() { return app().myShared->getValorCampo("deviceToken").toText(); }

    // A signed-in user on a device with push support, the registration asked for.
    void entra(Device::Platform plataforma = Device::Platform::Android)
    {
        Device::setPlatform(plataforma);
        push->setSupported(true);
        fx->signIn();
        app().pblPushRegister();
    }
    // Answers the box that offers the token.
    void responde(const char *botao)
    {
        QTRY_COMPARE(testutil::caixas(app().activeView()).size(), 1);
        const QWidget *caixa = app().activeView()->overlays().constFirst();
        auto *alvo = caixa->findChild<controls::Button *>(botao);
        QVERIFY(alvo);
        QTest::mouseClick(alvo, Qt::LeftButton);
    }

private slots:
    void init()
    {
        push.emplace();
        PushService::setInstance(&*push);
        GuiTest::init();
    }
    void cleanup()
    {
        GuiTest::cleanup();
        PushService::setInstance(nullptr);
        push.reset();
        DeviceProperties::setSupported(std::nullopt);
        DeviceProperties::setDeviceName(std::nullopt);
        DeviceProperties::setImei(std::nullopt);
    }

    // Without push (no support, or a platform that has neither APNS nor FCM) the menu comes at once.
    void withoutPushTheMenuComesAtOnce_data()
    {
        QTest::addColumn<Device::Platform>("plataforma");
        QTest::addColumn<bool>("suporte");
        QTest::newRow("android without support") << Device::Platform::Android << false;
        QTest::newRow("ios without support") << Device::Platform::Ios << false;
        QTest::newRow("desktop") << Device::Platform::Other << true;
    }
    void withoutPushTheMenuComesAtOnce()
    {
        QFETCH(Device::Platform, plataforma);
        QFETCH(bool, suporte);
        Device::setPlatform(plataforma);
        push->setSupported(suporte);
        fx->signIn();
        app().pblPushRegister();
        QCOMPARE(pilha(), ComMenu);
        QVERIFY(app().navigator()->dataAt(1).isAbsent());
        QVERIFY(push->setups().isEmpty());
        QCOMPARE(push->registrations(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(gw.requests().size(), 0);
    }

    void setUpForEachService_data()
    {
        QTest::addColumn<Device::Platform>("plataforma");
        QTest::addColumn<PushService::Authorisation>("autorizacao");
        QTest::addColumn<bool>("apns");
        QTest::addColumn<int>("registros");
        QTest::addColumn<int>("pedidosAutorizacao");
        using A = PushService::Authorisation;
        // Already authorised on iOS: once before the handlers are attached, once after.
        QTest::newRow("ios, authorised") << Device::Platform::Ios << A::Authorised << true << 2 << 0;
        QTest::newRow("ios, not determined") << Device::Platform::Ios << A::NotDetermined << true << 1 << 1;
        QTest::newRow("ios, denied") << Device::Platform::Ios << A::Denied << true << 1 << 0;
        QTest::newRow("android") << Device::Platform::Android << A::Denied << false << 1 << 0;
    }
    void setUpForEachService()
    {
        QFETCH(Device::Platform, plataforma);
        QFETCH(PushService::Authorisation, autorizacao);
        QFETCH(bool, apns);
        QFETCH(int, registros);
        QFETCH(int, pedidosAutorizacao);
        push->setAuthorisationStatus(autorizacao);
        entra(plataforma);
        QCOMPARE(push->setups(),
                 QList<PushService::Setup>({apns ? PushService::apnsSetup() : PushService::fcmSetup()}));
        const PushService::Setup &setup = push->setups().constFirst();
        QCOMPARE(setup.categories.constFirst().identifier, QString("INVITE_CATEGORY"));
        QCOMPARE(setup.categories.constFirst().actions,
                 QList<PushService::Action>(
                     {{"Accept", "ACCEPT_IDENTIFIER", false}, {"Delete", "DELETE_IDENTIFIER", true}}));
        QCOMPARE(setup.channels.isEmpty(), apns);
        QCOMPARE(push->registrations(), registros);
        QCOMPARE(push->authorisationRequests(), pedidosAutorizacao);
        // The answer to the authorisation request is not awaited and decides nothing.
        push->setAuthorisationStatus(PushService::Authorisation::Authorised);
        QCoreApplication::processEvents();
        QCOMPARE(pilha(), SoLogin);
        QCOMPARE(gw.requests().size(), 0);
    }

    // The token stored at an earlier registration: the notifications waiting decide the first view; a failing
    // request still leads to the menu.
    void knownToken_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("esperada");
        QTest::newRow("notifications wait") << QByteArray(R"([{"codlanca":1,"recurso":"h"}])") << ComLista;
        QTest::newRow("none waits") << QByteArray(R"({"vazio":true})") << ComMenu;
        QTest::newRow("error reply") << QByteArray(R"({"error":true,"errno":-1,"msg":"x"})") << ComMenu;
    }
    void knownToken()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, esperada);
        const Value resposta = json(data.constData());
        gw.on("notificacoes.getNotifications", [resposta](const Value &) { return GatewayReply::success(resposta); });
        app().myShared->setValorCampo("deviceToken", "tok-1");
        entra();
        push->emitToken("tok-1");
        QTRY_COMPARE(pilha(), esperada);
        QTRY_COMPARE(AMF::emAndamento(), 0);
        // The list, once shown, asks for its entries again itself.
        QStringList pedidos{"notificacoes.getNotifications"};
        if (esperada == ComLista)
            pedidos.append("notificacoes.getNotifications");
        QCOMPARE(metodos(), pedidos);
        QCOMPARE(gw.requests().at(0).request["codusuario"], Value("51"));
        QVERIFY(app().navigator()->dataAt(1).isAbsent());
    }

    // A new token, accepted: the server gets it with the device's fields, the store keeps it once the server has
    // it, and the menu follows 1200 ms after the reply.
    void newTokenAccepted_data()
    {
        QTest::addColumn<Device::Platform>("plataforma");
        QTest::addColumn<bool>("propriedades"); // the device-properties extension answers
        QTest::addColumn<QByteArray>("campos");
        QTest::newRow("android")
            << Device::Platform::Android << true
            << QByteArray(R"({"codusuario":"51","devicetoken":"tok-2","devicename":"Tablet da Ana","os":"ANDROID",)"
                          R"("imei":"imei"})");
        QTest::newRow("ios") << Device::Platform::Ios << true
                             << QByteArray(R"({"codusuario":"51","devicetoken":"tok-2","devicename":"Tablet da Ana",)"
                                           R"("os":"IOS","imei":"3520"})");
        QTest::newRow("ios, no device properties")
            << Device::Platform::Ios << false
            << QByteArray(R"({"codusuario":"51","devicetoken":"tok-2","devicename":"","os":"IOS","imei":""})");
    }
    void newTokenAccepted()
    {
        QFETCH(Device::Platform, plataforma);
        QFETCH(bool, propriedades);
        QFETCH(QByteArray, campos);
        DeviceProperties::setSupported(propriedades);
        DeviceProperties::setDeviceName(QStringLiteral("Tablet da Ana"));
        DeviceProperties::setImei(QStringLiteral("3520"));
        gw.on("perfil.setDeviceToken", [](const Value &) { return GatewayReply::success(Value()).delayed(300); });
        app().myShared->setValorCampo("deviceToken", "tok-1");
        push->setAuthorisationStatus(PushService::Authorisation::Authorised);
        entra(plataforma);
        push->emitToken("tok-2");

        QTRY_COMPARE(testutil::caixas(app().activeView()).size(), 1);
        const testutil::Caixa caixa = testutil::caixas(app().activeView()).constFirst();
        QCOMPARE(caixa.texto, Oferta);
        QCOMPARE(caixa.tipo, int(comum::MessageDlg::CONFIRMACAO));
        responde("btnSim");

        QTRY_COMPARE(gw.requests().size(), 1);
        QCOMPARE(gw.requests().at(0).method, QString("perfil.setDeviceToken"));
        const Value pedido = gw.requests().at(0).request;
        const Value esperado = json(campos.constData());
        for (const QString &campo : esperado.keys())
            QCOMPARE(pedido[campo].toText(), esperado[campo].toText());
        // Stored once the server has it, not before.
        QCOMPARE(tokenGuardado(), QString("tok-1"));
        QTRY_COMPARE(tokenGuardado(), QString("tok-2"));
        QElapsedTimer desdeResposta;
        desdeResposta.start();
        QCOMPARE(pilha(), SoLogin);
        QTRY_COMPARE(pilha(), ComMenu);
        QVERIFY2(desdeResposta.elapsed() >= 1100, qPrintable(QString::number(desdeResposta.elapsed())));
        QVERIFY(app().navigator()->dataAt(1).isAbsent());
    }

    void newTokenDeclined()
    {
        entra();
        push->emitToken("tok-2");
        responde("btnNao");
        QCOMPARE(pilha(), ComMenu);
        QCoreApplication::processEvents();
        QCOMPARE(gw.requests().size(), 0);
        QCOMPARE(tokenGuardado(), QString(""));
    }

    // Every way in which the registration cannot finish leads to the menu, once; what the platform reports after
    // that changes nothing.
    void failuresReachTheMenuOnce_data()
    {
        QTest::addColumn<QString>("falha");
        QTest::newRow("registration failed") << "registro";
        QTest::newRow("push error") << "erro";
        QTest::newRow("setDeviceToken error reply") << "setDeviceToken";
        QTest::newRow("setDeviceToken connection fails") << "setDeviceTokenHttp";
        QTest::newRow("getNotifications error reply") << "getNotifications";
    }
    void failuresReachTheMenuOnce()
    {
        QFETCH(QString, falha);
        const GatewayReply erro = GatewayReply::error(json(R"({"error":true,"errno":-1,"msg":"x"})"));
        gw.on("perfil.setDeviceToken",
              [=](const Value &) { return falha == "setDeviceTokenHttp" ? GatewayReply::httpStatus(500) : erro; });
        gw.on("notificacoes.getNotifications", [=](const Value &) { return erro; });
        if (falha == "getNotifications")
            app().myShared->setValorCampo("deviceToken", "tok-1");
        entra();
        if (falha == "registro") {
            push->emitRegistrationFailed("no network");
        } else if (falha == "erro") {
            push->emitError("service down");
        } else {
            push->emitToken("tok-1");
            if (falha.startsWith("setDeviceToken"))
                responde("btnSim");
        }
        QTRY_COMPARE(pilha(), ComMenu);
        QTRY_COMPARE(AMF::emAndamento(), 0);

        push->emitRegistrationFailed("again");
        push->emitError("again");
        push->emitToken("tok-3");
        QCoreApplication::processEvents();
        QCOMPARE(AMF::emAndamento(), 0);
        QCOMPARE(pilha(), ComMenu);
        QCOMPARE(testutil::caixas(app().activeView()).size(), 0);
        QCOMPARE(gw.requests().size(), falha == "registro" || falha == "erro" ? 0 : 1);
        if (falha.startsWith("setDeviceToken"))
            QCOMPARE(tokenGuardado(), QString(""));
    }

    // The handlers are attached once: a second sign-in sees each event once, and only its own registration decides
    // its first view.
    void laterSignInsDoNotDoubleEvents()
    {
        gw.on("notificacoes.getNotifications",
              [](const Value &) { return GatewayReply::success(json(R"({"vazio":true})")); });
        app().myShared->setValorCampo("deviceToken", "tok-1");
        entra();
        push->emitError("service down");
        QCOMPARE(pilha(), ComMenu);

        app().pblPushRegister();
        push->emitToken("tok-1");
        push->emitToken("tok-1"); // the platform answering a registration twice
        QTRY_COMPARE(pilha(), QStringList({"Login", "MenuView", "MenuView"}));
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(gw.requests().size(), 1);

        push->emitSelected(json(R"({"codlanca":1})"));
        QCOMPARE(pilha(), QStringList({"Login", "MenuView", "MenuView", "ListaNotificacoes"}));
    }

    // A late answer to an earlier sign-in's registration shows nothing over the next one.
    void lateAnswerOfAnEarlierSignIn()
    {
        gw.on("notificacoes.getNotifications",
              [](const Value &) { return GatewayReply::success(json(R"([{"codlanca":1}])")).delayed(300); });
        app().myShared->setValorCampo("deviceToken", "tok-1");
        entra();
        push->emitToken("tok-1");
        QTRY_COMPARE(gw.requests().size(), 1);
        app().pblPushRegister();
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(pilha(), SoLogin);
        push->emitError("service down");
        QCOMPARE(pilha(), ComMenu);
    }

    // Logging out ends the registration: whatever of it is still under way shows nothing over the sign-in view.
    void logoutEndsTheRegistration_data()
    {
        QTest::addColumn<bool>("novoToken");
        QTest::newRow("known token, notifications still coming") << false;
        QTest::newRow("new token, waiting for the menu") << true;
    }
    void logoutEndsTheRegistration()
    {
        QFETCH(bool, novoToken);
        gw.on("notificacoes.getNotifications",
              [](const Value &) { return GatewayReply::success(json(R"([{"codlanca":1}])")).delayed(300); });
        gw.on("perfil.setDeviceToken", [](const Value &) { return GatewayReply::success(Value()); });
        app().myShared->setValorCampo("deviceToken", "tok-1");
        push->setAuthorisationStatus(PushService::Authorisation::Authorised);
        entra();
        push->emitToken(novoToken ? "tok-2" : "tok-1");
        if (novoToken) {
            responde("btnSim");
            QTRY_COMPARE(tokenGuardado(), QString("tok-2"));
        } else {
            QTRY_COMPARE(gw.requests().size(), 1);
        }

        QVERIFY(app().navigator()->pushView("Configuracoes"));
        auto *ajustes = dynamic_cast<korvana::Configuracoes *>(app().activeView());
        QVERIFY(ajustes);
        const QTimer *esperaMenu = app().findChild<QTimer *>(QStringLiteral("esperaMenu"));
        QVERIFY(esperaMenu);
        QCOMPARE(esperaMenu->isActive(), novoToken);
        ajustes->lblLogout_clickHandler();
        QCOMPARE(pilha(), SoLogin);
        QVERIFY(!esperaMenu->isActive());
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(pilha(), SoLogin);
    }

    void selectedNotification_data()
    {
        QTest::addColumn<bool>("logado");
        QTest::addColumn<QStringList>("esperada");
        QTest::newRow("signed in") << true << QStringList({"Login", "MenuView", "ListaNotificacoes"});
        QTest::newRow("after a logout") << false << ComMenu;
    }
    void selectedNotification()
    {
        QFETCH(bool, logado);
        QFETCH(QStringList, esperada);
        entra();
        push->emitRegistrationFailed("no network");
        app().isLogado = logado;
        push->emitReceived(json(R"({"codlanca":1})")); // arriving changes nothing
        push->emitSelected(json(R"({"codlanca":1})"));
        QCOMPARE(pilha(), esperada);
        QVERIFY(app().navigator()->dataAt(app().navigator()->length() - 1).isAbsent());
        QCoreApplication::processEvents();
        QCOMPARE(gw.requests().size(), 0);
    }
};

QTEST_MAIN(TestPush)
#include "tst_push.moc"
