// Renders the app's screens to PNG files, as a phone and as a tablet shows them, for a person to look at:
//   korvana-screens [out-dir]
// The sign-in view (alone and with a message box over it), the main menu in both orientations (and with alert
// looks due) and the settings view. Nothing is sent anywhere: the session is made up here.
#include "comum/MessageDlg.h"
#include "comum/language.h"
#include "korvana/BlinkTimer.h"
#include "korvana/ChatState.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/MenuView.h"
#include "korvana/ModuleAlerts.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/LocalStore.h"
#include "platform/device/MemoryCredentialStore.h"
#include "platform/device/Screen.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/ViewNavigator.h"
#include "platform/wire/Value.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace {

struct Device
{
    QString name;
    platform::Screen::Metrics metrics;
    QSize portrait; // layout units
};

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

class Renderer
{
public:
    explicit Renderer(const QString &outDir)
        : m_outDir(outDir)
    { }

    bool ok() const { return m_ok; }

    void renderDevice(const Device &device)
    {
        platform::Screen::setMetrics(device.metrics);
        auto app = std::make_unique<korvana::KorvanaMobile>();
        app->start();
        app->resize(device.portrait);
        app->show();
        settle();
        save(*app, device.name + QStringLiteral("-signin"));

        comum::MessageDlg::erro(comum::language::lg(10085));
        settle();
        save(*app, device.name + QStringLiteral("-signin-message"));

        signIn(*app);
        app->navigator()->popAll();
        static_cast<void>(app->navigator()->pushView(QStringLiteral("MenuView")));
        settle();
        save(*app, device.name + QStringLiteral("-menu-portrait"));

        app->resize(device.portrait.transposed());
        settle();
        save(*app, device.name + QStringLiteral("-menu-landscape"));

        // Unread chat messages and two blinking modules, caught on their alert looks.
        app->resize(device.portrait);
        app->chat().oMsgNova.append(platform::Value::record({{QStringLiteral("codusuario"), 7}}));
        app->alertas().timer(QStringLiteral("helpdesk"))->start();
        app->alertas().timer(QStringLiteral("recados"))->start();
        settle();
        if (auto *menu = qobject_cast<korvana::MenuView *>(app->activeView()))
            menu->timerComplete();
        settle();
        save(*app, device.name + QStringLiteral("-menu-alerts"));
        app->alertas().pblParaAlertasModulos();
        app->chat().oMsgNova.clear();

        static_cast<void>(app->navigator()->pushView(QStringLiteral("Configuracoes")));
        settle();
        save(*app, device.name + QStringLiteral("-settings"));

        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::Screen::resetMetrics();
    }

private:
    static void signIn(korvana::KorvanaMobile &app)
    {
        app.CodUsuarioLogado = platform::Value("51");
        app.glbEmpresaLogada = QStringLiteral("demo");
        app.idioma = QStringLiteral("pt_BR");
        app.aUserLogged = platform::Value::record(
            {{QStringLiteral("codusuario"), QStringLiteral("51")}, {QStringLiteral("apelido"), QStringLiteral("Ana")}});
        app.isLogado = true;
    }

    void save(QWidget &window, const QString &name)
    {
        const QString path = QDir(m_outDir).filePath(name + QStringLiteral(".png"));
        QTextStream err(stderr);
        if (!window.grab().save(path)) {
            err << "cannot write " << path << "\n";
            m_ok = false;
            return;
        }
        err << "wrote " << path << "\n";
    }

    QString m_outDir;
    bool m_ok = true;
};

} // namespace

int main(int argc, char *argv[])
{
    // Headless unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const QStringList args = qapp.arguments();
    if (args.size() > 2 || (args.size() == 2 && args.at(1).startsWith(u'-'))) {
        QTextStream(stderr) << "usage: korvana-screens [out-dir]   (default: screens)\n";
        return args.at(1) == QLatin1StringView("--help") ? 0 : 2;
    }
    const QString outDir = args.size() > 1 ? args.at(1) : QStringLiteral("screens");
    if (!QDir().mkpath(outDir)) {
        QTextStream(stderr) << "cannot make " << outDir << "\n";
        return 1;
    }
    if (const platform::Status loaded = platform::Fonts::load(); !loaded)
        qWarning("%s; the screens show a stand-in face", qPrintable(loaded.errorMessage()));

    // A store of its own, and no keychain: the screens read nothing of the person running the tool.
    QTemporaryDir storeDir;
    platform::LocalStore::setDirectory(storeDir.path());
    platform::MemoryCredentialStore credentials;
    platform::CredentialStore::setInstance(&credentials);

    Renderer renderer(outDir);
    // A 5-inch phone and a 10-inch tablet, laid out at 160 dpi.
    renderer.renderDevice({QStringLiteral("phone"), {QSize(1080, 1920), 480}, QSize(360, 640)});
    renderer.renderDevice({QStringLiteral("tablet"), {QSize(1600, 2560), 320}, QSize(800, 1280)});

    platform::CredentialStore::setInstance(nullptr);
    platform::LocalStore::setDirectory({});
    return renderer.ok() ? 0 : 1;
}
