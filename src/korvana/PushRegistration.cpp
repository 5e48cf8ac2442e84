#include "korvana/PushRegistration.h"

#include "comum/AMF.h"
#include "comum/MessageDlg.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/ModuleAlerts.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProperties.h"
#include "platform/device/PushService.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "platform/wire/Callback.h"

#include <QTimer>

namespace korvana {

namespace {

const QString TextoCadastroDispositivo
    = QStringLiteral("Deseja cadastrar este dispositivo na sua lista de Notificações do Korvana?");
constexpr int EsperaMenuAposCadastro = 1200;

} // namespace

PushRegistration::PushRegistration(KorvanaMobile &app)
    : QObject(&app)
    , m_app(app)
    , m_esperaMenu(new QTimer(this))
{
    m_esperaMenu->setObjectName(QStringLiteral("esperaMenu"));
    m_esperaMenu->setSingleShot(true);
    m_esperaMenu->setInterval(EsperaMenuAposCadastro);
    connect(m_esperaMenu, &QTimer::timeout, this,
            [this] { locMostraPrimeiraView(QStringLiteral("MenuView"), m_geracao); });
}

void PushRegistration::cancela()
{
    ++m_geracao;
    m_estado = Estado::Inativo;
    m_esperaMenu->stop();
}

void PushRegistration::pblPushRegister()
{
    cancela();
    platform::PushService &push = platform::PushService::instance();
    const platform::Device::Platform plataforma = platform::DeviceProperties::platform();
    // Only APNS and FCM exist: any other platform has no push to register with.
    if (!push.isSupported() || plataforma == platform::Device::Platform::Other) {
        static_cast<void>(m_app.navigator()->pushView(QStringLiteral("MenuView")));
        return;
    }

    if (plataforma == platform::Device::Platform::Ios) {
        push.setup(platform::PushService::apnsSetup());
        switch (push.authorisationStatus()) {
        case platform::PushService::Authorisation::Authorised:
            push.registerDevice();
            break;
        case platform::PushService::Authorisation::NotDetermined:
            // The answer is not awaited: registration goes on whatever the user says.
            push.requestAuthorisation();
            break;
        case platform::PushService::Authorisation::Denied:
            break;
        }
    } else {
        push.setup(platform::PushService::fcmSetup());
    }

    // Attached once for the app's life: a later sign-in must not double every event.
    connect(&push, &platform::PushService::tokenReceived, this, &PushRegistration::evtPushToken, Qt::UniqueConnection);
    connect(&push, &platform::PushService::registrationFailed, this, &PushRegistration::evtPushFalhou,
            Qt::UniqueConnection);
    connect(&push, &platform::PushService::pushError, this, &PushRegistration::evtPushFalhou, Qt::UniqueConnection);
    connect(&push, &platform::PushService::notificationSelected, this, &PushRegistration::evtNotificacaoSelecionada,
            Qt::UniqueConnection);
    m_estado = Estado::AguardandoToken;
    push.registerDevice();
}

void PushRegistration::evtPushToken(const QString &token)
{
    // One token per sign-in decides the first view; the platform may answer a registration more than once.
    if (m_estado != Estado::AguardandoToken)
        return;
    m_estado = Estado::TratandoToken;
    const int geracao = m_geracao;
    platform::callLater(this, [this, token, geracao] { locTokenRecebido(token, geracao); });
}

void PushRegistration::evtPushFalhou()
{
    // Without a token the user still reaches the menu; a failure after the token came changes nothing.
    if (m_estado == Estado::AguardandoToken)
        locMostraPrimeiraView(QStringLiteral("MenuView"), m_geracao);
}

void PushRegistration::evtNotificacaoSelecionada(const platform::Value &payload)
{
    if (!m_app.isLogado)
        return;
    m_app.alertas().pblAlertaModulos(payload); // module blink timers
    static_cast<void>(m_app.navigator()->pushView(QStringLiteral("ListaNotificacoes")));
}

void PushRegistration::locTokenRecebido(const QString &token, int geracao)
{
    if (geracao != m_geracao)
        return;
    const auto falhou = [this, geracao](const platform::Value &) {
        locMostraPrimeiraView(QStringLiteral("MenuView"), geracao);
    };

    const platform::Value guardado = m_app.myShared->getValorCampo(QStringLiteral("deviceToken"));
    if (guardado.isText() && guardado.textValue() == token) {
        const auto lisGetNotifications = [this, geracao](const platform::Value &data) {
            const bool vazio = data[u"vazio"].looseEquals(platform::Value(true));
            // Module blink timers: only for the registration of this sign-in.
            if (!vazio && geracao == m_geracao && m_estado != Estado::Inativo)
                m_app.alertas().pblAlertaModulos(data);
            locMostraPrimeiraView(vazio ? QStringLiteral("MenuView") : QStringLiteral("ListaNotificacoes"), geracao);
        };
        comum::AMF::send(this, QStringLiteral("notificacoes"), QStringLiteral("getNotifications"), lisGetNotifications,
                         platform::Value::record({{QStringLiteral("codusuario"), m_app.CodUsuarioLogado}}),
                         {.getError = falhou});
        return;
    }

    const auto lisResposta = [this, token, geracao](const platform::Value &resultado) {
        if (resultado[u"detail"].toInt() == comum::MessageDlg::YES)
            locCadastraToken(token, geracao);
        else
            locMostraPrimeiraView(QStringLiteral("MenuView"), geracao);
    };
    comum::MessageDlg::show(TextoCadastroDispositivo, comum::MessageDlg::CONFIRMACAO, nullptr, lisResposta,
                            comum::MessageDlg::YES | comum::MessageDlg::NO);
}

void PushRegistration::locCadastraToken(const QString &token, int geracao)
{
    const bool android = platform::DeviceProperties::platform() == platform::Device::Platform::Android;
    const platform::Value pedido = platform::Value::record({
        {QStringLiteral("codusuario"), m_app.CodUsuarioLogado},
        {QStringLiteral("devicetoken"), token},
        {QStringLiteral("devicename"),
         platform::DeviceProperties::isSupported() ? platform::DeviceProperties::deviceName() : QStringLiteral("")},
        {QStringLiteral("os"), android ? QStringLiteral("ANDROID") : QStringLiteral("IOS")},
        {QStringLiteral("imei"), android ? QStringLiteral("imei") : platform::DeviceProperties::imei()},
    });
    const auto lisSetDeviceToken = [this, token, geracao](const platform::Value &) {
        // Kept only once the server has it: a token it never got is offered again at the next sign-in.
        m_app.myShared->setValorCampo(QStringLiteral("deviceToken"), token);
        // A later registration or a logout stops the wait.
        if (geracao == m_geracao)
            m_esperaMenu->start();
    };
    const auto falhou = [this, geracao](const platform::Value &) {
        locMostraPrimeiraView(QStringLiteral("MenuView"), geracao);
    };
    comum::AMF::send(this, QStringLiteral("perfil"), QStringLiteral("setDeviceToken"), lisSetDeviceToken, pedido,
                     {.getError = falhou});
}

void PushRegistration::locMostraPrimeiraView(const QString &className, int geracao)
{
    if (geracao != m_geracao || m_estado == Estado::Inativo)
        return;
    m_estado = Estado::Inativo;
    static_cast<void>(m_app.navigator()->pushView(className));
}
} // namespace korvana
