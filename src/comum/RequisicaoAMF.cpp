#include "comum/RequisicaoAMF.h"

#include "comum/Sessao.h"
#include "comum/Utils.h"
#include "platform/device/Device.h"

namespace comum {

using platform::Value;

Value RequisicaoAMF::prepara(Value postData, const QString &folder, const QString &metodo, bool showWait)
{
    if (!postData.isRecord())
        postData = Value::record();
    postData.set(QStringLiteral("folder"), folder);
    postData.set(QStringLiteral("metodo"), metodo);
    if (marcaSemAlerta(folder, metodo, showWait))
        postData.set(QStringLiteral("requestnotgetalerta"), "1");
    escreveEnvelope(postData);
    return postData;
}

bool RequisicaoAMF::marcaSemAlerta(const QString &folder, const QString &metodo, bool showWait)
{
    return !showWait && folder != QLatin1StringView("login") && metodo != QLatin1StringView("getIdle");
}

void RequisicaoAMF::escreveEnvelope(Value &objeto)
{
    const Sessao *sessao = Sessao::atual();
    const Value perfil = Utils::userLogged();
    const Value grupo = perfil.isRecord() ? perfil["codgrupoacesso"] : Value();

    // The user's code and the zone travel as text (the code as null before any sign-in), whatever kind the session
    // was given them as.
    const Value codusuario = Utils::CodUsuarioLogado();
    objeto.set(QStringLiteral("codusuario"), codusuario.isNullish() ? Value::null() : Value(codusuario.toText()));
    objeto.set(QStringLiteral("codgrupoacesso"), grupo.truthy() ? grupo : Value(""));
    objeto.set(QStringLiteral("empresalogada"), Utils::glbEmpresaLogada());
    objeto.set(QStringLiteral("horacliente"), platform::Device::clockMs());
    objeto.set(QStringLiteral("ativo"), sessao && sessao->ativo);
    const Value zona = sessao ? sessao->timezone : Value();
    objeto.set(QStringLiteral("timezone"), zona.isNullish() ? QStringLiteral("") : zona.toText());
    objeto.set(QStringLiteral("idioma"), sessao ? sessao->idioma : QString());
    objeto.set(QStringLiteral("mobile"), true);
    objeto.set(QStringLiteral("versaomobile"), sessao ? sessao->VERSAO : QString());
    objeto.set(QStringLiteral("osmobile"), sessao ? sessao->OS : QString());
}

} // namespace comum
