#include "korvana/KorvanaMobile.h"

#include "comum/language.h"
#include "korvana/Login.h"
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

    // Listening for the app becoming active (the notifications request) comes with the gateway client.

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

} // namespace korvana
