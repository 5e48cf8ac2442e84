#include "comum/Utils.h"

#include "korvana/KorvanaMobile.h"

namespace comum {

korvana::KorvanaMobile *Utils::application()
{
    return korvana::KorvanaMobile::instance();
}

platform::Value Utils::userLogged()
{
    const korvana::KorvanaMobile *app = application();
    return app ? app->aUserLogged : platform::Value();
}

platform::Value Utils::CodUsuarioLogado()
{
    const korvana::KorvanaMobile *app = application();
    return app ? app->CodUsuarioLogado : platform::Value::null();
}

QString Utils::glbEmpresaLogada()
{
    const korvana::KorvanaMobile *app = application();
    return app ? app->glbEmpresaLogada : QString();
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
    const korvana::KorvanaMobile *app = application();
    return app ? app->idioma : QString();
}

} // namespace comum
