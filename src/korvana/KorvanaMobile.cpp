#include "korvana/KorvanaMobile.h"

#include "comum/AMF.h"
#include "comum/MessageDlg.h"
#include "comum/language.h"
#include "korvana/Login.h"
#include "korvana/PerfilUsuario.h"
#include "korvana/RelogioServidor.h"
#include "korvana/StandInView.h"
#include "korvana/notificacoes/ListaNotificacoes.h"
#include "platform/AppLifecycle.h"
#include "platform/CoreExtension.h"
#include "platform/Device.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "platform/ViewNavigator.h"

#include <QTimer>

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
    // Screens still to be built stand in under their names until their real views replace them.
    StandInView::registerAll(navigator()->registry(), {QStringLiteral("MenuView")});
    // --- Notifications list, and the screens it opens that are still to be built ---
    navigator()->registry().registerView<notificacoes::ListaNotificacoes>(QStringLiteral("ListaNotificacoes"));
    StandInView::registerAll(navigator()->registry(),
                             {"RecadosView", "ForumItemsView", "TarefaView", "GestaoCInformacaoView",
                              "GestaoCInformacaoHTML", "GestaoCPerguntasRespostas", "GestaoCListaPendencias",
                              "SolicitacaoTicket", "HelpDeskTicket", "FormularioPopView"});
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

// --- Profile installation and server clock ---

namespace {

constexpr int IntervaloIdle = 300000;
constexpr int IntervaloDataHora = 5000;
constexpr int TextoErroDataHora = 1597;

} // namespace

void KorvanaMobile::pblIniciaPerfil(const platform::Value &codUsuario, bool historico, const platform::Value &perfil)
{
    Q_UNUSED(codUsuario)
    Q_UNUSED(historico)
    if (!perfil.isNullish()) {
        locInstalaPerfil(perfil);
        return;
    }
    const platform::Value pedido = platform::Value::record({
        {QStringLiteral("codusuario"), CodUsuarioLogado},
        {QStringLiteral("codusuarioperfil"), CodUsuarioLogado},
        {QStringLiteral("horacliente"), platform::Device::clockMs()},
    });
    comum::AMF::send(
        this, QStringLiteral("perfil"), QStringLiteral("getPerfil"),
        [this](const platform::Value &resposta) { locInstalaPerfil(resposta); }, pedido);
}

void KorvanaMobile::locInstalaPerfil(const platform::Value &perfil)
{
    // Only a record is a profile: anything else would leave every reader of the profile with nothing.
    if (!perfil.isRecord() || perfil[u"vazio"].looseEquals(platform::Value(true)))
        return;
    aUserLogged = perfil;
    PerfilUsuario::copiaFormularios(perfil, aCustom);
    isLogado = true;
    PerfilUsuario::preparaFiltrosTarefa(perfil);

    if (!timerIdle) {
        timerIdle = new QTimer(this);
        timerIdle->setInterval(IntervaloIdle);
        timerIdle->start();
    }
    if (!timerDataHora) {
        m_relogio = std::make_unique<RelogioServidor>();
        timerDataHora = new QTimer(this);
        timerDataHora->setInterval(IntervaloDataHora);
        connect(timerDataHora, &QTimer::timeout, this, &KorvanaMobile::lisTimerDataHora);
        timerDataHora->start();
    }
}

void KorvanaMobile::reiniciaTimerIdle()
{
    if (!timerIdle)
        return;
    timerIdle->stop();
    timerIdle->start();
}

void KorvanaMobile::lisTimerDataHora()
{
    // One box and one report for a run of failing ticks, not one every five seconds.
    const bool jaFalhava = m_relogio->emFalha();
    const platform::Status status = m_relogio->tick(aUserLogged);
    if (status || jaFalhava)
        return;
    comum::MessageDlg::show(comum::language::lg(TextoErroDataHora), comum::MessageDlg::ERRO);
    enviaErroRelogio(platform::Value::record({{QStringLiteral("message"), status.errorMessage()}}));
}

void KorvanaMobile::enviaErroRelogio(const platform::Value &erro)
{
    comum::AMF::Opcoes opcoes;
    opcoes.showWait = false;
    const platform::Value pedido = platform::Value::record({
        {QStringLiteral("errObject"), QString::fromUtf8(erro.toJson())},
        {QStringLiteral("local"), QStringLiteral("lisTimerDataHora")},
    });
    comum::AMF::send(this, QStringLiteral("login"), QStringLiteral("setErro"), {}, pedido, opcoes);
}

// --- end of profile installation and server clock ---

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

// --- Push registration ---
void KorvanaMobile::pblPushRegister()
{
    // Without push support the main menu comes at once.
    static_cast<void>(navigator()->pushView(QStringLiteral("MenuView")));
}
// --- end of push registration ---

} // namespace korvana
