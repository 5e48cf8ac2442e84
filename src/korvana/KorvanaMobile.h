#pragma once

#include "comum/Imagens.h"
#include "comum/SharedObject.h"
#include "korvana/CacheFotosColaboradores.h" // co-worker photo cache
#include "platform/NavigatorApplication.h"
#include "platform/Value.h"

#include <QString>

#include <memory>

class QTimer;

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

    // --- Sign-in session ---
    // Code of the signed-in user; null (sent so) before the first sign-in, kept by logout.
    platform::Value CodUsuarioLogado = platform::Value::null();
    // Company code under which requests are made; none until sign-in.
    QString glbEmpresaLogada;
    // Address of the gateway that every request goes to.
    QString strCaminhoGateway;
    // Language code "pt_BR", "en_US" or "es_MX"; "" while none is known. The catalogue lookup follows it.
    QString idioma = QStringLiteral("");
    // Time zone given by the sign-in reply.
    platform::Value timezone = platform::Value("");
    bool ativo = false; // the company is active
    bool multiUnidades = false; // the company works with several business units
    bool cadastroUnidades = false; // business units may be registered
    bool administradorGeral = false; // the user is the general administrator
    bool autoLogin = false; // nothing sets it; sign-in sends it as is
    bool isLogado = false; // a user is signed in on this device
    QString VERSAO = QStringLiteral(""); // version of the app sent with requests; "" on a desktop run
    QString OS = QStringLiteral(""); // platform word: "ios", "android", or "" on a desktop run
    bool isTablet = false; // the screen's diagonal is 7 inches or more
    QString strCaminhoFotosPequenas; // URL prefix of the co-workers' small photos
    QString strCaminhoFotosGrandes; // URL prefix of the co-workers' large photos
    QString strCaminhoFDS; // chat host
    QString strChatDestination; // chat destination; its ending chooses the chat transport
    QString chatPorta; // chat port
    QString ChatCodigoUsuario = QStringLiteral(""); // chat user code, set when a chat transport connects

    // --- Profile and shared state ---
    // The signed-in user's profile record; absent until a profile is installed.
    platform::Value aUserLogged;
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

    // --- Chat ---
    // The conversation model `comunicador`, the chat roster and unread-message state, the chat status button
    // with its label and colour, and the module blink timers come with the chat and sign-in work.

    // --- Push registration ---
    // Registers the device for push notifications after a sign-in and shows the first view after it.
    void pblPushRegister();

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
