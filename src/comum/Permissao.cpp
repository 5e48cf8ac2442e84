#include "comum/Permissao.h"

#include "comum/Sessao.h"
#include "comum/Utils.h"
#include "comum/language.h"

namespace comum {

namespace {

constexpr quint32 BitAdministrador = 2;

bool multiUnidades()
{
    const Sessao *sessao = Sessao::atual();
    return sessao && sessao->multiUnidades;
}

bool administradorGeral()
{
    const Sessao *sessao = Sessao::atual();
    return sessao && sessao->administradorGeral;
}

} // namespace

bool Permissao::temBitAdministrador()
{
    // The server's bit set is a 32-bit integer; a non-numeric value counts as 0.
    const auto permissoes = static_cast<quint32>(Utils::userLogged()["permissoes"].toInt());
    return (permissoes & BitAdministrador) != 0;
}

bool Permissao::isMultiUnidades()
{
    return multiUnidades();
}

bool Permissao::isClienteUsuarioPorUnidade()
{
    return multiUnidades() && Utils::userLogged()["opcoesgerais"]["clienteusuarioporunidade"].truthy();
}

bool Permissao::isAdministrador()
{
    return !multiUnidades() && temBitAdministrador();
}

bool Permissao::isAdministradorGeral()
{
    return multiUnidades() && administradorGeral();
}

bool Permissao::isAdministradorLocal()
{
    return multiUnidades() && !administradorGeral() && temBitAdministrador();
}

bool Permissao::isAdministradorOrAdministradorGeral()
{
    return isAdministrador() || isAdministradorGeral();
}

bool Permissao::isAdministradorOrAdministradorLocal()
{
    return isAdministrador() || isAdministradorLocal();
}

bool Permissao::podeCadastrarUnidades()
{
    const Sessao *sessao = Sessao::atual();
    return isAdministradorGeral() && sessao->cadastroUnidades;
}

QString Permissao::frasePermissao()
{
    return language::lg(10090) + language::lg(10091);
}

qint64 Permissao::calcularAtributos(qint64 atributos, qint64 bit, bool ligar)
{
    return ligar ? (atributos | bit) : (atributos & ~bit);
}

} // namespace comum
