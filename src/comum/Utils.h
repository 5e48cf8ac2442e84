#pragma once

#include "platform/wire/Value.h"

#include <QString>

class QObject;

namespace comum {

// Static accessors of the signed-in session, used everywhere. No state of their own: each reads the session
// (comum::Sessao) at the moment of the call.
class Utils
{
public:
    Utils() = delete;

    // The one application object, the owner of the session; null only outside a running app (in tests between
    // application objects). Code of the app's own layer reaches it typed through korvana::KorvanaMobile::instance().
    static QObject *application();
    // The installed profile; absent before the first profile installation (a logout does not remove it).
    static platform::Value userLogged();
    // The signed-in user's code; null before the first successful sign-in.
    static platform::Value CodUsuarioLogado();
    // The company code under which requests are made; a null text before the first sign-in attempt.
    static QString glbEmpresaLogada();
    // The profile's default business unit, 0 when there is no profile, no default unit or its code is 0 or missing.
    static qint64 CodUnidadeDefault();
    // The profile's nickname; asked only while a profile is installed.
    static QString ApelidoUsuarioLogado();
    // The application's language code as it holds it ("pt_BR", "en_US", "es_MX"); "" without an application.
    static QString idioma();
};

} // namespace comum
