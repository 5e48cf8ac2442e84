#pragma once

#include "platform/Value.h"

#include <QString>

namespace korvana {
class KorvanaMobile;
}

namespace comum {

// Static accessors of the signed-in session, used everywhere. No state of their own: each reads the application
// object at the moment of the call.
class Utils
{
public:
    Utils() = delete;

    // The one application object; null only outside a running app (in tests between application objects).
    static korvana::KorvanaMobile *application();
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
