#pragma once

#include "platform/wire/Value.h"

#include <QObject>
#include <QString>

namespace comum {

// The signed-in session as the shared services read it: the gateway address and the fields that every request
// carries, the user's language, the company's unit rights and the installed profile. The application object owns
// the one session of the app's life and writes it (sign-in, profile installation, logout); the gateway client, the
// text lookup, the number formats, the rights predicates and Utils read it here, so that none of them needs the
// application object.
//
// Fields the server sends are loosely typed where it may send any kind; "none" is a null QString or Value.
class Sessao : public QObject
{
    Q_OBJECT

public:
    // `aplicacao`: the application object that owns the session.
    explicit Sessao(QObject *aplicacao);
    ~Sessao() override;

    // The session of the application object that exists; null while there is none (one exists at a time).
    static Sessao *atual();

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
    QString VERSAO = QStringLiteral(""); // version of the app sent with requests; "" on a desktop run
    QString OS = QStringLiteral(""); // platform word: "ios", "android", or "" on a desktop run
    // Address prefixes of the co-workers' small and large photos, each followed directly by a photo's file name;
    // "" until a sign-in gives them.
    QString strCaminhoFotosPequenas = QStringLiteral("");
    QString strCaminhoFotosGrandes = QStringLiteral("");
    // The signed-in user's profile record; absent until a profile is installed.
    platform::Value aUserLogged;
    // The application object's custom-form definitions by form name (the same record as its `aCustom`); the forms
    // engine finds linked forms and section captions here and stores the definitions it fetches.
    platform::Value aCustom = platform::Value::record();

    // The gateway client tells of every reply that came back, error replies included.
    void avisaResposta() { emit respostaRecebida(); }

signals:
    // A gateway reply came back: the idle timer starts again.
    void respostaRecebida();
};

} // namespace comum
