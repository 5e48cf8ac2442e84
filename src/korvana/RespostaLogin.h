#pragma once

#include "platform/wire/Value.h"

#include <QString>

namespace korvana {

// The sign-in's reading of the server's answers, apart from the view: the gateway address a company's domain gives,
// whether a login.getLogin reply signs the user in, and the session fields it carries. Nothing here trusts the reply
// to have any shape.
class RespostaLogin
{
public:
    RespostaLogin() = delete;

    // The gateway address for a company's domain: "http://<domain>/korvana/services/handlernew.php" for a domain
    // that begins with "localhost" (a ":port" of digits allowed), else "http://www.<domain>/services/handlernew.php".
    // A domain that is not a host name (dot-separated labels of letters, digits and hyphens, none beginning or ending
    // with a hyphen) gives a null text.
    static QString gatewayDoDominio(const QString &dominio);

    // The reply is a rejection: no account has the e-mail (`vazio`), or the password is wrong (`senha`).
    static bool semConta(const platform::Value &data);
    static bool senhaInvalida(const platform::Value &data);
    // Whether a reply that is no rejection signs the user in: a record that carries the user's code (a number, or a
    // text that is not blank).
    static bool ehEntrada(const platform::Value &data);

    // The session fields of a sign-in reply, as the session keeps them. The user's code and the zone are text, as
    // every request's envelope carries them; the four flags are set exactly when the reply's value equals 1 (1, "1"
    // and true).
    struct Campos
    {
        QString codusuario;
        QString strCaminhoFDS;
        QString strCaminhoFotosPequenas;
        QString strCaminhoFotosGrandes;
        QString strChatDestination;
        QString chatPorta;
        QString idioma;
        QString timezone;
        bool ativo = false;
        bool multiUnidades = false;
        bool cadastroUnidades = false;
        bool administradorGeral = false;
    };
    static Campos campos(const platform::Value &data);

    // The company code as requests carry it: without blanks, tabs and line breaks anywhere in it.
    static QString semBrancos(const QString &texto);
};

} // namespace korvana
