// custom.getValorCampos: the values of combo fields with a server source, plain and dependent.
//
// The demo server holds one list of its own, the branches of the business units ("cli_filiais"); a field whose
// source names it gets the branches, narrowed to the units the form data names when the source refers to the unit.
// Field names in the request are checked against the held definition; values are compared as data.

#include "testgateway/DemoData.h"
#include "testgateway/TestGateway.h"
#include "testgateway/handlers/FormulariosDemo.h"

#include <QStringList>

namespace testgateway::handlers {

using platform::Value;
using testutil::GatewayReply;

namespace {

struct Filial
{
    const char *codigo;
    const char *nome;
    int unidade;
};

constexpr Filial filiais[] = {
    {"11", "Campinas - Centro", 1}, {"12", "Campinas - Taquaral", 1}, {"13", "Sorocaba", 1},
    {"21", "Curitiba - Batel", 2},  {"22", "Londrina", 2},
};

// The units the form data names: one code, or the codes of a filter expression ("O;1;2"); none for every unit.
QList<qint64> unidadesPedidas(const Value &valor)
{
    QList<qint64> codigos;
    QStringList partes = valor.toText().split(QLatin1Char(';'));
    if (partes.size() > 1)
        partes.removeFirst();
    for (const QString &parte : std::as_const(partes)) {
        bool ok = false;
        const qint64 codigo = parte.trimmed().toLongLong(&ok);
        if (ok && codigo > 0)
            codigos << codigo;
    }
    return codigos;
}

Value linhasFiliais(const QList<qint64> &unidades)
{
    Value linhas = Value::list();
    for (const Filial &f : filiais) {
        if (!unidades.isEmpty() && !unidades.contains(f.unidade))
            continue;
        linhas.append(Value::record({{"codfilial", QString::fromUtf8(f.codigo)},
                                     {"nome", QString::fromUtf8(f.nome)},
                                     {"codunidade", f.unidade}}));
    }
    return linhas;
}

// The value of one field whose source is a list this server holds; null for any other field.
Value valorDoCampo(const Value &campo, const Value &pedido)
{
    const QString fonte = campo["valorescombo"].toText();
    const QStringList partes = fonte.split(QLatin1Char('@'));
    if (partes.size() < 3 || partes.at(0) != QLatin1String("cli_filiais"))
        return Value::null();
    const bool porUnidade = fonte.contains(QLatin1String("[custom(codunidade)]"), Qt::CaseInsensitive);
    const Value linhas = linhasFiliais(porUnidade ? unidadesPedidas(pedido["dadosformulario"]["codunidade"])
                                                  : QList<qint64>());
    if (pedido["currentStateCustom"].toText() == QLatin1String("filtro"))
        return Value::record({{"dados", linhas}, {"retornarTodos", true}});
    return Value::record({{"valorescombo", linhas}});
}

} // namespace

void customValores(testutil::TestGateway &gateway, const DemoData &demo)
{
    gateway.on("custom.getValorCampos", [&demo](const Value &pedido) {
        FormulariosDemo &formularios = demo.formularios();
        const QString formulario = pedido["formulario"].toText();
        const Value definicao = formularios.definicao(formulario);
        if (!definicao.isRecord())
            return GatewayReply::success(Value::record({{"vazio", true}}));

        // A dependent reload names the fields it wants and their origin; both must be fields of the form.
        QStringList pedidos;
        if (pedido["metodointerno"].toText() == QLatin1String("locGetCamposDependente")) {
            if (!formularios.temCampo(formulario, pedido["nomecampoorigem"].toText()))
                return GatewayReply::success(Value::record({{"vazio", true}}));
            for (const Value &nome : pedido["nomecampos"].items()) {
                if (formularios.temCampo(formulario, nome.toText()))
                    pedidos << nome.toText();
            }
        }

        Value resposta = Value::record();
        for (const Value &campo : definicao["campos"].items()) {
            const QString nome = campo["nomecampo"].toText();
            if (!pedidos.isEmpty() && !pedidos.contains(nome))
                continue;
            if (pedido["metodointerno"].toText() == QLatin1String("locGetCamposDependente") && pedidos.isEmpty())
                continue;
            const Value valor = valorDoCampo(campo, pedido);
            if (!valor.isNullish())
                resposta.set(nome, valor);
        }
        return GatewayReply::success(resposta);
    });
}

} // namespace testgateway::handlers
