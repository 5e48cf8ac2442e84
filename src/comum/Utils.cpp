#include "comum/Utils.h"

#include "comum/Sessao.h"

namespace comum {

QObject *Utils::application()
{
    const Sessao *sessao = Sessao::atual();
    return sessao ? sessao->parent() : nullptr;
}

platform::Value Utils::userLogged()
{
    const Sessao *sessao = Sessao::atual();
    return sessao ? sessao->aUserLogged : platform::Value();
}

platform::Value Utils::CodUsuarioLogado()
{
    const Sessao *sessao = Sessao::atual();
    return sessao ? sessao->CodUsuarioLogado : platform::Value::null();
}

QString Utils::glbEmpresaLogada()
{
    const Sessao *sessao = Sessao::atual();
    return sessao ? sessao->glbEmpresaLogada : QString();
}

qint64 Utils::CodUnidadeDefault()
{
    return userLogged()["unidadedefault"]["codunidade"].toInt();
}

QString Utils::ApelidoUsuarioLogado()
{
    return userLogged()["apelido"].toText();
}

QString Utils::idioma()
{
    const Sessao *sessao = Sessao::atual();
    return sessao ? sessao->idioma : QString();
}

} // namespace comum
