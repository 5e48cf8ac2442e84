#include "korvana/KorvanaMobile.h"

#include "comum/AMF.h"
#include "comum/MessageDlg.h"
#include "comum/language.h"
#include "korvana/ChatState.h"
#include "korvana/Configuracoes.h"
#include "korvana/Login.h"
#include "korvana/MenuView.h"
#include "korvana/ModuleAlerts.h"
#include "korvana/Modulos.h"
#include "korvana/PerfilUsuario.h"
#include "korvana/PushRegistration.h"
#include "korvana/RelogioServidor.h"
#include "korvana/notificacoes/ListaNotificacoes.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/CoreExtension.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "platform/wire/GatewayKey.h"
#include "platform/wire/Settings.h"
#include "skins/SkinnableButton.h"

#include <QTimer>

namespace korvana {

KorvanaMobile::KorvanaMobile(QWidget *parent)
    : NavigatorApplication(parent)
    , m_chat(new ChatState(this))
    , m_alertas(new ModuleAlerts(this))
    , m_push(new PushRegistration(*this))
{
    setObjectName(QStringLiteral("KorvanaMobile"));
    // Every gateway reply restarts the idle timer, once the profile installation has made it.
    connect(m_sessao, &comum::Sessao::respostaRecebida, this, &KorvanaMobile::reiniciaTimerIdle);
    // The session shares the map of form definitions, so that the forms engine keeps what it fetches here too.
    m_sessao->aCustom = aCustom;

    platform::ViewRegistry &registry = navigator()->registry();
    registry.registerView<Login>(QStringLiteral("Login"));
    registry.registerView<MenuView>(QStringLiteral("MenuView"));
    registry.registerView<Configuracoes>(QStringLiteral("Configuracoes"));
    Modulos::registerViews(registry);
    // A module's menu or alert list on screen: its news have been seen.
    connect(navigator(), &platform::ViewNavigator::activeViewChanged, this, [this](const platform::View *view) {
        if (view)
            m_alertas->telaMostrada(view->className());
    });

    // The chat status button in the action bar of every view that sets none of its own; a tap opens the chat.
    m_chat->timerChat = m_alertas->timer(QStringLiteral("comunicador"));
    connect(m_chat->btnStatusConexao, &QAbstractButton::clicked, this,
            [this] { static_cast<void>(navigator()->pushView(QStringLiteral("ComunicadorView"))); });
    setDefaultActionContent(m_chat->btnStatusConexao);
    setFirstView(QStringLiteral("Login"));
}

KorvanaMobile::~KorvanaMobile() = default;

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

    myShared = std::make_unique<comum::SharedObject>(LOJA_LOGIN);
    const QString idiomaGravado = myShared->getValorCampo(QStringLiteral("idioma")).toText();
    if (!idiomaGravado.isEmpty())
        idioma = idiomaGravado;

    isTablet = platform::Screen::isTablet();

    strCaminhoGateway = caminhoGatewayPadrao();
    switch (platform::Device::platform()) {
    case platform::Device::Platform::Ios:
        VERSAO = platform::settings::versionIos();
        OS = QStringLiteral("ios");
        break;
    case platform::Device::Platform::Android:
        VERSAO = platform::settings::versionAndroid();
        OS = QStringLiteral("android");
        break;
    case platform::Device::Platform::Other:
        VERSAO = QStringLiteral("");
        OS = QStringLiteral("");
        break;
    }

    // The key is checked once here so that a bad setting is reported when the app starts; every request then
    // fails cleanly with it. The reason never holds the key.
    if (const auto chave = platform::GatewayKey::fromSettings(); !chave)
        qWarning("%s: no request can reach the gateway", qPrintable(chave.errorMessage()));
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
    // A reply that comes after a logout belongs to a sign-in that has ended: it installs nothing.
    comum::AMF::send(
        entrada(), QStringLiteral("perfil"), QStringLiteral("getPerfil"),
        [this](const platform::Value &resposta) { locInstalaPerfil(resposta); }, pedido);
}

void KorvanaMobile::locInstalaPerfil(const platform::Value &perfil)
{
    // Only a record is a profile: anything else would leave every reader of the profile with nothing.
    if (!perfil.isRecord() || perfil[u"vazio"].looseEquals(platform::Value(true)))
        return;
    aUserLogged = perfil;
    PerfilUsuario::verificaRelogio(aUserLogged);
    PerfilUsuario::copiaFormularios(perfil, aCustom);
    isLogado = true;
    PerfilUsuario::preparaFiltrosTarefa(aUserLogged);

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
        // The list is pushed over whatever is shown by then, unless the user has logged out meanwhile (logout); a
        // list already showing takes the new entries in place, so that going back never walks through copies.
        if (isLogado && !data["vazio"].looseEquals(platform::Value(true))) {
            m_alertas->pblAlertaModulos(data); // module blink timers
            if (auto *lista = qobject_cast<notificacoes::ListaNotificacoes *>(activeView()))
                lista->mostraEntradas(data);
            else
                static_cast<void>(navigator()->pushView(QStringLiteral("ListaNotificacoes")));
        }
    };
    comum::AMF::send(entrada(), QStringLiteral("notificacoes"), QStringLiteral("getNotifications"), lisGetNotifications,
                     platform::Value::record({{QStringLiteral("codusuario"), CodUsuarioLogado}}));
}
// --- end of activation ---

// --- What the app's parts share ---

void KorvanaMobile::pblOperadoresSync()
{
    m_chat->pblOperadoresSync();
}

void KorvanaMobile::pblOperadoresMensagemNova()
{
    m_chat->pblOperadoresMensagemNova();
}

void KorvanaMobile::pblSairSistemaApplication()
{
    m_chat->pblSairSistemaApplication();
    m_push->cancela();
    encerraEntrada();
}

QObject *KorvanaMobile::entrada()
{
    if (!m_entrada) {
        m_entrada = new QObject(this);
        m_entrada->setObjectName(QStringLiteral("entrada"));
    }
    return m_entrada;
}

void KorvanaMobile::iniciaEntrada()
{
    encerraEntrada();
    entrada();
}

void KorvanaMobile::encerraEntrada()
{
    delete m_entrada.data();
}

void KorvanaMobile::pblPushRegister()
{
    m_push->pblPushRegister();
}

// --- Logout ---
QString KorvanaMobile::caminhoGatewayPadrao()
{
    // A desktop run talks to the local development gateway.
    return platform::Device::platform() == platform::Device::Platform::Other ? platform::settings::developmentGateway()
                                                                             : platform::settings::defaultGateway();
}
// --- end of logout ---

} // namespace korvana
