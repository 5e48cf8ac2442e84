#include "korvana/KorvanaMobile.h"

#include "comum/AMF.h"
#include "comum/language.h"
#include "korvana/Login.h"
#include "korvana/notificacoes/ListaNotificacoes.h"
#include "platform/AppLifecycle.h"
#include "platform/CoreExtension.h"
#include "platform/Device.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "platform/ViewNavigator.h"

namespace korvana {

KorvanaMobile::KorvanaMobile(QWidget *parent)
    : NavigatorApplication(parent)
{
    setObjectName(QStringLiteral("KorvanaMobile"));
    // Catalogue texts follow the application's language.
    comum::language::setIdiomaAplicacao([] {
        const KorvanaMobile *app = instance();
        return app ? app->idioma : QString();
    });

    navigator()->registry().registerView<Login>(QStringLiteral("Login"));
    // --- Activation (gateway client): the notifications list it pushes ---
    navigator()->registry().registerView<notificacoes::ListaNotificacoes>(QStringLiteral("ListaNotificacoes"));
    setFirstView(QStringLiteral("Login"));
}

KorvanaMobile::~KorvanaMobile()
{
    // The reader finds whichever application object exists; it goes when this one is the last.
    if (!instance() || instance() == this)
        comum::language::setIdiomaAplicacao({});
}

KorvanaMobile *KorvanaMobile::instance()
{
    return qobject_cast<KorvanaMobile *>(platform::NavigatorApplication::current());
}

void KorvanaMobile::initializeApplication()
{
    locInicioApp();
}

void KorvanaMobile::locInicioApp()
{
    platform::CoreExtension::initialize();

    // --- Activation (gateway client) ---
    connect(lifecycle(), &platform::AppLifecycle::activated, this, &KorvanaMobile::evtAtivado, Qt::UniqueConnection);

    myShared = std::make_unique<comum::SharedObject>(QStringLiteral("PindoroLogin_2"));
    const QString idiomaGravado = myShared->getValorCampo(QStringLiteral("idioma")).toText();
    if (!idiomaGravado.isEmpty())
        idioma = idiomaGravado;

    isTablet = platform::Screen::isTablet();

    switch (platform::Device::platform()) {
    case platform::Device::Platform::Ios:
        strCaminhoGateway = platform::settings::defaultGateway();
        VERSAO = platform::settings::versionIos();
        OS = QStringLiteral("ios");
        break;
    case platform::Device::Platform::Android:
        strCaminhoGateway = platform::settings::defaultGateway();
        VERSAO = platform::settings::versionAndroid();
        OS = QStringLiteral("android");
        break;
    case platform::Device::Platform::Other:
        // A desktop run talks to the local development gateway.
        strCaminhoGateway = platform::settings::developmentGateway();
        VERSAO = QStringLiteral("");
        OS = QStringLiteral("");
        break;
    }
}

// --- Activation (gateway client) ---
void KorvanaMobile::evtAtivado()
{
    if (!isLogado)
        return;
    const auto lisGetNotifications = [this](const platform::Value &data) {
        // The list is pushed over whatever is shown by then.
        if (!data["vazio"].looseEquals(platform::Value(true)))
            static_cast<void>(navigator()->pushView(QStringLiteral("ListaNotificacoes")));
    };
    comum::AMF::send(this, QStringLiteral("notificacoes"), QStringLiteral("getNotifications"), lisGetNotifications,
                     platform::Value::record({{QStringLiteral("codusuario"), CodUsuarioLogado}}));
}
// --- end of activation ---

} // namespace korvana
