#include "korvana/tarefas/AcessoTarefas.h"

#include "comum/AMF.h"
#include "comum/ArrayUtil.h"
#include "comum/Utils.h"


namespace korvana::tarefas {

using platform::Value;

namespace {

bool temBit(const Value &conjunto, qint64 bit)
{
    return (conjunto.toInt() & bit) != 0;
}

} // namespace

bool AcessoTarefas::moduloNegado()
{
    return temBit(comum::Utils::userLogged()[u"modulosnegados"], BitTarefas);
}

bool AcessoTarefas::moduloDaEmpresa()
{
    return temBit(comum::Utils::userLogged()[u"modulos"][u"modulos"], BitTarefas);
}

qint64 AcessoTarefas::tipoAcesso()
{
    return comum::Utils::userLogged()[u"tf_codtipo"].toInt();
}

bool AcessoTarefas::podeVerTodosProjetos()
{
    return temBit(comum::Utils::userLogged()[u"permissoes"], BitTodosProjetos);
}

bool AcessoTarefas::ehUsuario(const Value &codusuario)
{
    const Value meu = comum::Utils::userLogged()[u"codusuario"];
    return !meu.isNullish() && !codusuario.isNullish() && codusuario.looseEquals(meu);
}

QString AcessoTarefas::apelido(const Value &codusuario)
{
    return comum::ArrayUtil::searchArray(comum::Utils::userLogged()[u"colaboradores"], QStringLiteral("codusuario"),
                                         QStringLiteral("apelido"), codusuario)
        .toText();
}

void AcessoTarefas::marcaAlertaLido(QObject *dono, const Value &item)
{
    if (!item[u"naolida"].looseEquals(Value(1)))
        return;
    comum::AMF::send(dono, QStringLiteral("alertas"), QStringLiteral("setLeuAlerta"), {},
                     Value::record({{QStringLiteral("codusuario"), comum::Utils::CodUsuarioLogado()},
                                    {QStringLiteral("codigo"), item[u"codigo"]}}));
}

bool AcessoTarefas::vazio(const Value &data)
{
    return !data.truthy() || data[u"vazio"].looseEquals(Value(true));
}

} // namespace korvana::tarefas
