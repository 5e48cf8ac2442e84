#include "korvana/KorvanaMobile.h"

#include "comum/AMF.h"
#include "comum/ArrayUtil.h"
#include "comum/MessageDlg.h"
#include "comum/language.h"
#include "korvana/BlinkTimers.h"
#include "korvana/ChatRoster.h"
#include "korvana/Configuracoes.h"
#include "korvana/Login.h"
#include "korvana/MenuView.h"
#include "korvana/PerfilUsuario.h"
#include "korvana/RelogioServidor.h"
#include "korvana/StandInView.h"
#include "korvana/comunicador/Chat.h"
#include "korvana/notificacoes/ListaNotificacoes.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/CoreExtension.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProperties.h"
#include "platform/device/PushService.h"
#include "platform/device/Screen.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "platform/wire/Callback.h"
#include "platform/wire/GatewayKey.h"
#include "platform/wire/Settings.h"
#include "skins/SkinnableButton.h"

#include <QTimer>

namespace korvana {

KorvanaMobile::KorvanaMobile(QWidget *parent)
    : NavigatorApplication(parent)
{
    setObjectName(QStringLiteral("KorvanaMobile"));
    // Every gateway reply restarts the idle timer, once the profile installation has made it.
    connect(m_sessao, &comum::Sessao::respostaRecebida, this, &KorvanaMobile::reiniciaTimerIdle);

    navigator()->registry().registerView<Login>(QStringLiteral("Login"));
    // --- Notifications list, and the screens it opens that are still to be built ---
    navigator()->registry().registerView<notificacoes::ListaNotificacoes>(QStringLiteral("ListaNotificacoes"));
    StandInView::registerAll(navigator()->registry(),
                             {"RecadosView", "ForumItemsView", "TarefaView", "GestaoCInformacaoView",
                              "GestaoCInformacaoHTML", "GestaoCPerguntasRespostas", "GestaoCListaPendencias",
                              "SolicitacaoTicket", "HelpDeskTicket", "FormularioPopView"});
    // --- Main menu and settings, and the first screens of the modules that the menu opens (stand-ins until the
    // modules come) ---
    navigator()->registry().registerView<MenuView>(QStringLiteral("MenuView"));
    navigator()->registry().registerView<Configuracoes>(QStringLiteral("Configuracoes"));
    StandInView::registerAll(navigator()->registry(),
                             {QStringLiteral("RecadosView"), QStringLiteral("ForumView"), QStringLiteral("TarefasMenu"),
                              QStringLiteral("TarefasAlertas"), QStringLiteral("GestaoCArvoresView"),
                              QStringLiteral("GestaoCAlertas"), QStringLiteral("SolicitacaoMenu"),
                              QStringLiteral("SolicitacoesAlertas"), QStringLiteral("HelpDeskMenu"),
                              QStringLiteral("HelpDeskAlertas"), QStringLiteral("FormularioPopView")});
    connect(navigator(), &platform::ViewNavigator::activeViewChanged, this, &KorvanaMobile::locAlertaVisto);
    // --- end of main menu and settings ---
    // --- Chat roster and module blink timers ---
    locCriaChat();
    // --- end of chat roster and module blink timers ---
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
        // The list is pushed over whatever is shown by then, unless the user has logged out meanwhile (logout).
        if (isLogado && !data["vazio"].looseEquals(platform::Value(true))) {
            pblAlertaModulos(data); // module blink timers
            static_cast<void>(navigator()->pushView(QStringLiteral("ListaNotificacoes")));
        }
    };
    comum::AMF::send(this, QStringLiteral("notificacoes"), QStringLiteral("getNotifications"), lisGetNotifications,
                     platform::Value::record({{QStringLiteral("codusuario"), CodUsuarioLogado}}));
}
// --- end of activation ---

// --- Chat roster and module blink timers ---

void KorvanaMobile::locCriaChat()
{
    btnStatusConexao = new skins::SkinnableButton(this);
    btnStatusConexao->setObjectName(QStringLiteral("btnStatusConexao"));
    btnStatusConexao->setLabel(comunicador::Chat::Offline);
    btnStatusConexao->setSkinClass(QStringLiteral("TDrsButtonChat"));
    btnStatusConexao->setProperty("colorchat", colorchat.value());
    m_notificaCorChat
        = colorchat.addNotifier([this] { btnStatusConexao->setProperty("colorchat", colorchat.value()); });
    btnStatusConexao->hide();
    connect(btnStatusConexao, &QAbstractButton::clicked, this,
            [this] { static_cast<void>(navigator()->pushView(QStringLiteral("ComunicadorView"))); });
    setDefaultActionContent(btnStatusConexao);
    // The chat screen stands in under its name until its real view replaces it.
    StandInView::registerAll(navigator()->registry(), {QStringLiteral("ComunicadorView")});

    timerChat = BlinkTimers::cria(this, 500, "timerChat");
    recadoTimer = BlinkTimers::cria(this, 300, "recadoTimer");
    ticketTimer = BlinkTimers::cria(this, 300, "ticketTimer");
    ticketInternoTimer = BlinkTimers::cria(this, 300, "ticketInternoTimer");
    alertaTimer = BlinkTimers::cria(this, 300, "alertaTimer");
    forumTimer = BlinkTimers::cria(this, 300, "forumTimer");
    conhecimentoTimer = BlinkTimers::cria(this, 300, "conhecimentoTimer");
    // Attached once for the app's life; attaching them again at a sign-in has no effect.
    const auto anexa = [this](QTimer *timer, void (KorvanaMobile::*handler)()) {
        connect(timer, &QTimer::timeout, this, handler, Qt::UniqueConnection);
    };
    anexa(timerChat, &KorvanaMobile::comunicadorTimerHandler);
    anexa(recadoTimer, &KorvanaMobile::recadoTimerHandler);
    anexa(ticketTimer, &KorvanaMobile::ticketTimerHandler);
    anexa(ticketInternoTimer, &KorvanaMobile::ticketInternoTimerHandler);
    anexa(alertaTimer, &KorvanaMobile::alertaTimerHandler);
    anexa(forumTimer, &KorvanaMobile::forumTimerHandler);
    anexa(conhecimentoTimer, &KorvanaMobile::conhecimentoTimerHandler);
}

void KorvanaMobile::pblOperadoresSync()
{
    if (aOperadores.isNullish()) {
        dpColaboradores = platform::Value::null();
    } else {
        aOperadoresComPermissaoComunicador
            = ChatRoster::monta(aOperadores, aUserLogged, CodUsuarioLogado, comunicador::Chat::temTransporte());
        dpColaboradores = comum::ArrayUtil::toArrayCollection(aOperadoresComPermissaoComunicador);
    }
    emit dpColaboradoresChanged();
}

void KorvanaMobile::pblOperadoresMensagemNova()
{
    if (oMsgNova.size() == 0)
        return;
    timerChat->stop();
    chatColor = BlinkTimers::Branco;
    countMessage += ChatRoster::marcaMensagensNovas(oMsgNova, dpColaboradores);
}

void KorvanaMobile::pblSairSistemaApplication()
{
    aOperadores = platform::Value::null();
    aOperadoresComPermissaoComunicador = platform::Value::null();
    dpColaboradores = platform::Value::null();
    emit dpColaboradoresChanged();
    if (btnStatusConexao->label() == comunicador::Chat::Online)
        comunicador::Chat::desconecta();
    comunicador::Chat::esvazia();
    oMsgNova.clear();
    // A registration still under way belongs to the ended sign-in: its answers must push nothing.
    ++m_geracaoPush;
    m_estadoPush = EstadoPush::Inativo;
}

void KorvanaMobile::comunicadorTimerHandler()
{
    BlinkTimers::alterna(chatColor);
}

void KorvanaMobile::recadoTimerHandler()
{
    BlinkTimers::alterna(recadoColor);
}

void KorvanaMobile::ticketTimerHandler()
{
    BlinkTimers::alterna(ticketColor);
}

void KorvanaMobile::ticketInternoTimerHandler()
{
    BlinkTimers::alterna(internoColor);
}

void KorvanaMobile::alertaTimerHandler()
{
    BlinkTimers::alterna(alertaColor);
}

void KorvanaMobile::forumTimerHandler()
{
    BlinkTimers::alterna(forumColor);
}

void KorvanaMobile::conhecimentoTimerHandler()
{
    BlinkTimers::alterna(conhecimentoColor);
}

// --- end of chat roster and module blink timers ---

// --- Push registration ---

namespace {

const QString TextoCadastroDispositivo
    = QStringLiteral("Deseja cadastrar este dispositivo na sua lista de Notificações do Korvana?");
constexpr int EsperaMenuAposCadastro = 1200;

} // namespace

void KorvanaMobile::pblPushRegister()
{
    ++m_geracaoPush;
    m_estadoPush = EstadoPush::Inativo;
    platform::PushService &push = platform::PushService::instance();
    const platform::Device::Platform plataforma = platform::DeviceProperties::platform();
    // Only APNS and FCM exist: any other platform has no push to register with.
    if (!push.isSupported() || plataforma == platform::Device::Platform::Other) {
        static_cast<void>(navigator()->pushView(QStringLiteral("MenuView")));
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
    connect(&push, &platform::PushService::tokenReceived, this, &KorvanaMobile::evtPushToken, Qt::UniqueConnection);
    connect(&push, &platform::PushService::registrationFailed, this, &KorvanaMobile::evtPushFalhou,
            Qt::UniqueConnection);
    connect(&push, &platform::PushService::pushError, this, &KorvanaMobile::evtPushFalhou, Qt::UniqueConnection);
    connect(&push, &platform::PushService::notificationSelected, this, &KorvanaMobile::evtNotificacaoSelecionada,
            Qt::UniqueConnection);
    m_estadoPush = EstadoPush::AguardandoToken;
    push.registerDevice();
}

void KorvanaMobile::evtPushToken(const QString &token)
{
    // One token per sign-in decides the first view; the platform may answer a registration more than once.
    if (m_estadoPush != EstadoPush::AguardandoToken)
        return;
    m_estadoPush = EstadoPush::TratandoToken;
    const int geracao = m_geracaoPush;
    platform::callLater(this, [this, token, geracao] { locTokenRecebido(token, geracao); });
}

void KorvanaMobile::evtPushFalhou()
{
    // Without a token the user still reaches the menu; a failure after the token came changes nothing.
    if (m_estadoPush == EstadoPush::AguardandoToken)
        locMostraPrimeiraView(QStringLiteral("MenuView"), m_geracaoPush);
}

void KorvanaMobile::evtNotificacaoSelecionada(const platform::Value &payload)
{
    if (!isLogado)
        return;
    pblAlertaModulos(payload); // module blink timers
    static_cast<void>(navigator()->pushView(QStringLiteral("ListaNotificacoes")));
}

void KorvanaMobile::locTokenRecebido(const QString &token, int geracao)
{
    if (geracao != m_geracaoPush)
        return;
    const auto falhou = [this, geracao](const platform::Value &) {
        locMostraPrimeiraView(QStringLiteral("MenuView"), geracao);
    };

    const platform::Value guardado = myShared->getValorCampo(QStringLiteral("deviceToken"));
    if (guardado.isText() && guardado.textValue() == token) {
        const auto lisGetNotifications = [this, geracao](const platform::Value &data) {
            const bool vazio = data[u"vazio"].looseEquals(platform::Value(true));
            // Module blink timers: only for the registration of this sign-in.
            if (!vazio && geracao == m_geracaoPush && m_estadoPush != EstadoPush::Inativo)
                pblAlertaModulos(data);
            locMostraPrimeiraView(vazio ? QStringLiteral("MenuView") : QStringLiteral("ListaNotificacoes"), geracao);
        };
        comum::AMF::send(this, QStringLiteral("notificacoes"), QStringLiteral("getNotifications"), lisGetNotifications,
                         platform::Value::record({{QStringLiteral("codusuario"), CodUsuarioLogado}}),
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

void KorvanaMobile::locCadastraToken(const QString &token, int geracao)
{
    const bool android = platform::DeviceProperties::platform() == platform::Device::Platform::Android;
    const platform::Value pedido = platform::Value::record({
        {QStringLiteral("codusuario"), CodUsuarioLogado},
        {QStringLiteral("devicetoken"), token},
        {QStringLiteral("devicename"),
         platform::DeviceProperties::isSupported() ? platform::DeviceProperties::deviceName() : QStringLiteral("")},
        {QStringLiteral("os"), android ? QStringLiteral("ANDROID") : QStringLiteral("IOS")},
        {QStringLiteral("imei"), android ? QStringLiteral("imei") : platform::DeviceProperties::imei()},
    });
    const auto lisSetDeviceToken = [this, token, geracao](const platform::Value &) {
        // Kept only once the server has it: a token it never got is offered again at the next sign-in.
        myShared->setValorCampo(QStringLiteral("deviceToken"), token);
        QTimer::singleShot(EsperaMenuAposCadastro, this,
                           [this, geracao] { locMostraPrimeiraView(QStringLiteral("MenuView"), geracao); });
    };
    const auto falhou = [this, geracao](const platform::Value &) {
        locMostraPrimeiraView(QStringLiteral("MenuView"), geracao);
    };
    comum::AMF::send(this, QStringLiteral("perfil"), QStringLiteral("setDeviceToken"), lisSetDeviceToken, pedido,
                     {.getError = falhou});
}

void KorvanaMobile::locMostraPrimeiraView(const QString &className, int geracao)
{
    if (geracao != m_geracaoPush || m_estadoPush == EstadoPush::Inativo)
        return;
    m_estadoPush = EstadoPush::Inativo;
    static_cast<void>(navigator()->pushView(className));
}
// --- end of push registration ---

// --- Module blink timers: what starts and stops them ---

namespace {

// A module's blink: the resource codes of its notifications, the screens whose showing means the user has seen its
// news (its menu and its alert list), its timer and colour.
struct AlertaModulo
{
    QStringList recursos;
    QStringList telas;
    QTimer *KorvanaMobile::*timer;
    quint32 KorvanaMobile::*cor;
};

const QList<AlertaModulo> &alertasModulos()
{
    static const QList<AlertaModulo> lista = {
        {{QStringLiteral("r")},
         {QStringLiteral("RecadosView")},
         &KorvanaMobile::recadoTimer,
         &KorvanaMobile::recadoColor},
        {{QStringLiteral("f")}, {QStringLiteral("ForumView")}, &KorvanaMobile::forumTimer, &KorvanaMobile::forumColor},
        {{QStringLiteral("t")},
         {QStringLiteral("TarefasMenu"), QStringLiteral("TarefasAlertas")},
         &KorvanaMobile::alertaTimer,
         &KorvanaMobile::alertaColor},
        {{QStringLiteral("i"), QStringLiteral("m"), QStringLiteral("p"), QStringLiteral("l")},
         {QStringLiteral("GestaoCArvoresView"), QStringLiteral("GestaoCAlertas")},
         &KorvanaMobile::conhecimentoTimer,
         &KorvanaMobile::conhecimentoColor},
        {{QStringLiteral("s")},
         {QStringLiteral("SolicitacaoMenu"), QStringLiteral("SolicitacoesAlertas")},
         &KorvanaMobile::ticketInternoTimer,
         &KorvanaMobile::internoColor},
        {{QStringLiteral("h")},
         {QStringLiteral("HelpDeskMenu"), QStringLiteral("HelpDeskAlertas")},
         &KorvanaMobile::ticketTimer,
         &KorvanaMobile::ticketColor},
    };
    return lista;
}

} // namespace

void KorvanaMobile::pblAlertaModulos(const platform::Value &notificacoes)
{
    // A lone entry counts as a list of one; a reply marked vazio names no resource.
    const platform::Value entradas = notificacoes.isList() ? notificacoes : platform::Value::list({notificacoes});
    for (const platform::Value &entrada : entradas.items()) {
        if (!entrada.isRecord())
            continue;
        // Codes compare exactly, case included.
        const QString recurso = entrada[u"recurso"].toText();
        for (const AlertaModulo &modulo : alertasModulos()) {
            QTimer *timer = this->*modulo.timer;
            if (modulo.recursos.contains(recurso) && !timer->isActive())
                timer->start();
        }
    }
}

void KorvanaMobile::pblParaAlertasModulos()
{
    for (const AlertaModulo &modulo : alertasModulos()) {
        (this->*modulo.timer)->stop();
        this->*modulo.cor = BlinkTimers::Branco;
    }
}

void KorvanaMobile::locAlertaVisto(const platform::View *view)
{
    if (!view)
        return;
    for (const AlertaModulo &modulo : alertasModulos()) {
        if (modulo.telas.contains(view->className())) {
            (this->*modulo.timer)->stop();
            this->*modulo.cor = BlinkTimers::Branco;
        }
    }
}

// --- end of module blink timers ---

// --- Logout ---
QString KorvanaMobile::caminhoGatewayPadrao()
{
    // A desktop run talks to the local development gateway.
    return platform::Device::platform() == platform::Device::Platform::Other ? platform::settings::developmentGateway()
                                                                             : platform::settings::defaultGateway();
}
// --- end of logout ---

} // namespace korvana
