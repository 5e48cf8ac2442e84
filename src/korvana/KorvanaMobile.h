#pragma once

#include "comum/Imagens.h"
#include "comum/Sessao.h"
#include "comum/SharedObject.h"
#include "korvana/CacheFotosColaboradores.h" // co-worker photo cache
#include "platform/shell/NavigatorApplication.h"
#include "platform/wire/Value.h"

#include <QProperty>
#include <QString>

#include <memory>

class QTimer;

namespace platform {
class View;
}
namespace skins {
class SkinnableButton;
}

namespace korvana {

class RelogioServidor;

// The application object: the view-navigator window of the app, alive from launch to exit, and the holder of what
// the whole app shares: the sign-in session, the profile, the custom-form definitions, the login store. Its first
// view is "Login"; start() runs the start-up (locInicioApp) and shows it. Other parts reach it through instance().
//
// Fields that come from the server are loosely typed where the server may send any kind (platform::Value); "none"
// below is a null QString, a null Value or an absent Value.
class KorvanaMobile : public platform::NavigatorApplication
{
    Q_OBJECT

public:
    explicit KorvanaMobile(QWidget *parent = nullptr);
    ~KorvanaMobile() override;

    // The application object of this process, or null when there is none (one exists at a time).
    static KorvanaMobile *instance();

    // Kinds of person, named for the operator, the customer and the anonymous visitor.
    static constexpr int OPERADOR = 2;
    static constexpr int CLIENTE = 4;
    static constexpr int ANONIMO = 10;

    // The kind of host that shared code asks for; its desktop-shell ("aldrun") and web-page ("browser") branches
    // never run here.
    static inline const QString tipoBrowser = QStringLiteral("mobile");
    // The login store's name; the credential-store entry of the password saved at sign-in; the maker's own
    // company code, under which the central gateway is asked for a company's domain (and set again at logout).
    static inline const QString LOJA_LOGIN = QStringLiteral("PindoroLogin_2");
    static inline const QString CHAVE_SENHA = QStringLiteral("pass");
    static inline const QString EMPRESA_CENTRAL = QStringLiteral("drs");

private:
    // Declared before the session's fields below, which name its members.
    comum::Sessao *const m_sessao = new comum::Sessao(this);

public:
    // --- Sign-in session ---
    // The session that the shared services read (see comum::Sessao for each field); its fields stand here too
    // under the names the rest of the app knows them by.
    comum::Sessao &sessao() const { return *m_sessao; }
    platform::Value &CodUsuarioLogado = m_sessao->CodUsuarioLogado;
    QString &glbEmpresaLogada = m_sessao->glbEmpresaLogada;
    QString &strCaminhoGateway = m_sessao->strCaminhoGateway;
    QString &idioma = m_sessao->idioma;
    platform::Value &timezone = m_sessao->timezone;
    bool &ativo = m_sessao->ativo;
    bool &multiUnidades = m_sessao->multiUnidades;
    bool &cadastroUnidades = m_sessao->cadastroUnidades;
    bool &administradorGeral = m_sessao->administradorGeral;
    QString &VERSAO = m_sessao->VERSAO;
    QString &OS = m_sessao->OS;
    platform::Value &aUserLogged = m_sessao->aUserLogged;
    bool autoLogin = false; // nothing sets it; sign-in sends it as is
    bool isLogado = false; // a user is signed in on this device
    bool isTablet = false; // the screen's diagonal is 7 inches or more
    QString strCaminhoFotosPequenas; // URL prefix of the co-workers' small photos
    QString strCaminhoFotosGrandes; // URL prefix of the co-workers' large photos
    QString strCaminhoFDS; // chat host
    QString strChatDestination; // chat destination; its ending chooses the chat transport
    QString chatPorta; // chat port
    QString ChatCodigoUsuario = QStringLiteral(""); // chat user code, set when a chat transport connects

    // --- Profile and shared state ---
    // Custom-form definitions by form name.
    platform::Value aCustom = platform::Value::record();
    // The login store "PindoroLogin_2"; none until start-up.
    std::unique_ptr<comum::SharedObject> myShared;
    // One empty list shared by every list view: showing it blanks a list, and its identity tells that no rows are
    // shown. It stays empty.
    const platform::Value aArrayVazio = platform::Value::list();
    // --- Co-worker photo cache: each sign-in's photo walk runs here, under whatever view is shown ---
    CacheFotosColaboradores *const cacheFotos = new CacheFotosColaboradores(this);
    // The "new" mark that list rows show on unread entries.
    static constexpr comum::Imagem imgNovoo{"imgNovoo", ":/korvana/imagens/imgNovoo.svg"};
    // Idle timer and server clock, made by the profile installation; none before.
    QTimer *timerIdle = nullptr;
    QTimer *timerDataHora = nullptr;

    // --- Chat roster and module blink timers ---
    // (The conversation model `comunicador` comes with the communicator.)
    // The operators that the chat server reports as connected: the transport's own list; null when none.
    platform::Value aOperadores = platform::Value::null();
    // The entries of aOperadores that the roster keeps, in roster order; null when none.
    platform::Value aOperadoresComPermissaoComunicador = platform::Value::null();
    // The roster that the chat screen shows: a new list of those entries at every rebuild; null when none is held.
    platform::Value dpColaboradores = platform::Value::null();
    // Chat messages received for conversations not on screen, oldest first. The one list of the app's life: it is
    // changed in place, never replaced.
    platform::Value oMsgNova = platform::Value::list();
    // Raised by every unread mark; the conversation window sets it back to 0.
    int countMessage = 0;
    // The chat status button that every view inherits as its action content: its label is the chat status
    // ("CHAT OFFLINE" until a transport connects), its look's colour follows colorchat, and a tap opens the chat
    // screen ComunicadorView.
    skins::SkinnableButton *btnStatusConexao = nullptr;
    // Caption of the chat screen's connect button, and the chat status colour as 0xRRGGBB; the transports write both.
    QProperty<QString> labelConexao{QStringLiteral("Conectar")};
    QProperty<quint32> colorchat{0xC1392B};
    // The blink timers, stopped until something starts them, each with the colour its handler alternates between
    // white (0xFFFFFF) and the alert red (0xFF6666) while it runs; the main menu reads them. timerChat (500 ms) is
    // the communicator's, started when a chat message is queued; the others (300 ms) are the notes, help-desk,
    // internal-request, task, forum and knowledge-base modules'.
    QTimer *timerChat = nullptr;
    quint32 chatColor = 0xFFFFFF;
    QTimer *recadoTimer = nullptr;
    quint32 recadoColor = 0xFFFFFF;
    QTimer *ticketTimer = nullptr;
    quint32 ticketColor = 0xFFFFFF;
    QTimer *ticketInternoTimer = nullptr;
    quint32 internoColor = 0xFFFFFF;
    QTimer *alertaTimer = nullptr;
    quint32 alertaColor = 0xFFFFFF;
    QTimer *forumTimer = nullptr;
    quint32 forumColor = 0xFFFFFF;
    QTimer *conhecimentoTimer = nullptr;
    quint32 conhecimentoColor = 0xFFFFFF;

    // Rebuilds the roster from aOperadores; the transport calls it after every change of its list.
    void pblOperadoresSync();
    // Stops timerChat and marks the roster's entries from which unread messages wait in oMsgNova.
    void pblOperadoresMensagemNova();
    // Logout: drops the roster, disconnects the chat when the status button reads online, lets the transport go and
    // empties oMsgNova, so that nothing of the chat of the ended session reaches the next one.
    void pblSairSistemaApplication();
    // The tick handlers of the blink timers, attached to their timers for the app's life.
    void comunicadorTimerHandler();
    void recadoTimerHandler();
    void ticketTimerHandler();
    void ticketInternoTimerHandler();
    void alertaTimerHandler();
    void forumTimerHandler();
    void conhecimentoTimerHandler();

signals:
    // dpColaboradores was rebuilt or dropped.
    void dpColaboradoresChanged();

private:
    void locCriaChat();
    QPropertyNotifier m_notificaCorChat;

public:
    // --- end of chat roster and module blink timers ---

    // --- Push registration ---
    // Registers the device for push notifications after a sign-in and then shows the first view: the main menu, or
    // the notifications list when notifications wait for a device registered before. However the registration ends
    // (declined, failed, a failing request), the signed-in user reaches one of them, once per sign-in. Without push
    // support the main menu comes at once.
    void pblPushRegister();

private:
    enum class EstadoPush { Inativo, AguardandoToken, TratandoToken };
    void evtPushToken(const QString &token);
    void evtPushFalhou();
    void evtNotificacaoSelecionada(const platform::Value &payload);
    void locTokenRecebido(const QString &token, int geracao);
    void locCadastraToken(const QString &token, int geracao);
    void locMostraPrimeiraView(const QString &className, int geracao);

    // Where this sign-in's registration stands; each sign-in starts a new generation, so that a late answer of an
    // earlier one shows nothing.
    EstadoPush m_estadoPush = EstadoPush::Inativo;
    int m_geracaoPush = 0;

public:
    // --- end of push registration ---

    // --- Module blink timers: what starts and stops them ---
    // Starts the blink timer of every module that the notifications name, unless it runs already: `notificacoes` is
    // the data of a notifications reply (a list of entries, a lone entry, or a reply marked vazio, which names none)
    // or the record of a selected push notification. An entry names its module by `recurso`: "r" notes, "f" forum,
    // "t" tasks, "i", "m", "p" and "l" knowledge base, "s" internal requests, "h" help desk; other codes blink nothing.
    // A module's timer stops, its colour white again, once its menu or its alert list is on screen.
    void pblAlertaModulos(const platform::Value &notificacoes);
    // Stops every module blink timer, colours white (logout: a next sign-in starts without the old alerts).
    void pblParaAlertasModulos();

private:
    void locAlertaVisto(const platform::View *view);

public:
    // --- end of module blink timers ---

    // --- Logout ---
    // The gateway address of start-up: the central gateway on a phone or tablet, the local development gateway on a
    // desktop run. Logout points the client back at it.
    static QString caminhoGatewayPadrao();
    // --- end of logout ---

    // The start-up, run once before the first view is shown.
    void locInicioApp();

    // --- Activation (gateway client) ---
    // Each time the app becomes active while a user is signed in: asks for the notifications waiting and pushes the
    // notifications list when there are any. Before a sign-in and after a logout nothing is sent.
    void evtAtivado();
    // --- end of activation ---

protected:
    void initializeApplication() override;

    // --- Profile installation and server clock ---
public:
    // Installs the signed-in user's profile: the record given, or, without one, the record that perfil.getPerfil
    // answers. A record marked `vazio` installs nothing. Installing keeps the record in aUserLogged, copies its form
    // definitions into aCustom, prepares its saved task filters, sets isLogado and, the first time only, starts the
    // idle timer (300000 ms; nothing acts on its expiry) and the server clock (a tick every 5000 ms, RelogioServidor).
    // codUsuario and historico change nothing.
    void pblIniciaPerfil(const platform::Value &codUsuario, bool historico,
                         const platform::Value &perfil = platform::Value());
    // Stops, resets and starts the idle timer, when it exists: every gateway reply does.
    void reiniciaTimerIdle();

private:
    void locInstalaPerfil(const platform::Value &perfil);
    void lisTimerDataHora();
    // Tells the server that the clock failed, without the busy indicator.
    void enviaErroRelogio(const platform::Value &erro);

    std::unique_ptr<RelogioServidor> m_relogio;
    // --- end of profile installation and server clock ---
};

} // namespace korvana
