#pragma once

#include "comum/Imagens.h"
#include "comum/Sessao.h"
#include "comum/SharedObject.h"
#include "korvana/CacheFotosColaboradores.h" // co-worker photo cache
#include "platform/shell/NavigatorApplication.h"
#include "platform/wire/Value.h"

#include <QPointer>
#include <QString>

#include <memory>

class QTimer;

namespace korvana {

class ChatState;
class ModuleAlerts;
class PushRegistration;
class RelogioServidor;

// The application object: the view-navigator window of the app, alive from launch to exit. It owns the sign-in
// session (comum::Sessao) and installs the profile with its server clock; it keeps the custom-form definitions and
// the login store, runs the start-up and asks for notifications when the app becomes active. The chat state, the
// modules' blink timers and push registration are classes of their own that it holds; the modules register their
// screens themselves (Modulos). Its first view is "Login"; start() runs the start-up (locInicioApp) and shows it.
// Other parts of this layer reach it through instance().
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
    QString &strCaminhoFotosPequenas = m_sessao->strCaminhoFotosPequenas;
    QString &strCaminhoFotosGrandes = m_sessao->strCaminhoFotosGrandes;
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

    // --- What the app's parts share, each in a class of its own ---
    // The chat roster, the unread chat messages and the chat status (with the action bar's status button).
    ChatState &chat() const { return *m_chat; }
    // The modules' blink timers and what starts and stops them.
    ModuleAlerts &alertas() const { return *m_alertas; }

    // Rebuilds the chat roster; the transport calls it after every change of its list.
    void pblOperadoresSync();
    // Marks the roster's entries from which unread messages wait.
    void pblOperadoresMensagemNova();
    // Logout's clean-up of the chat, of a push registration still under way and of the requests of the ended
    // sign-in (entrada()).
    void pblSairSistemaApplication();

    // The owner of the replies that belong to the current sign-in rather than to one view (the profile, the
    // notifications, an entry opened from the notifications list): ending the sign-in drops every one of them still
    // on its way, so that no late reply brings the ended sign-in back. Made at need; each sign-in starts a new one.
    QObject *entrada();
    void iniciaEntrada();
    void encerraEntrada();
    // Registers the device for push notifications after a sign-in; the main menu or the notifications list follows.
    void pblPushRegister();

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
    ChatState *const m_chat;
    ModuleAlerts *const m_alertas;
    PushRegistration *const m_push;

    void locInstalaPerfil(const platform::Value &perfil);
    void lisTimerDataHora();
    // Tells the server that the clock failed, without the busy indicator.
    void enviaErroRelogio(const platform::Value &erro);

    std::unique_ptr<RelogioServidor> m_relogio;
    QPointer<QObject> m_entrada;
    // --- end of profile installation and server clock ---
};

} // namespace korvana
