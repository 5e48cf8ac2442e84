// custom.setCustom and custom.updateCustomNovo: saving a new or an edited record of a form.
//
// The request's conditions name the fields; each name is checked against the form's held definition before its
// value is kept, and values are stored and compared as data. A field whose condition carries a `distinctof` rule
// must hold a value no other record of the form holds: a save that breaks the rule is refused with the field's
// name in `distinctof`, as the server does.

#include "testgateway/DemoData.h"
#include "testgateway/TestGateway.h"
#include "testgateway/handlers/FormulariosDemo.h"

#include <optional>

namespace testgateway::handlers {

using platform::Value;
using testutil::GatewayReply;

namespace {

GatewayReply recusa(const QString &mensagem)
{
    return GatewayReply::error(
        Value::record({{"error", true}, {"errno", -1000}, {"msg", mensagem}, {"tipo", 1000}}));
}

// The field values of a save's conditions for that form, checked against its definition; an empty text names the
// first field the form does not have.
struct Valores
{
    Value campos = Value::record();
    QString desconhecido;
};

Valores valoresDe(FormulariosDemo &forms, const QString &formulario, const Value &conteudo)
{
    Valores valores;
    for (const Value &condicao : conteudo.items()) {
        const QString campo = condicao["campo"].toText();
        if (!forms.temCampo(formulario, campo)) {
            valores.desconhecido = campo.isEmpty() ? QStringLiteral("(sem nome)") : campo;
            return valores;
        }
        if (condicao["customincorporado"].truthy()) {
            // An embedded form's own fields, kept with the record as the form reads them back.
            const QString incorporado = condicao["formulario"].toText();
            if (!forms.definicao(incorporado).isRecord()) {
                valores.desconhecido = campo;
                return valores;
            }
            const Valores deles = valoresDe(forms, incorporado, condicao["valor"]);
            if (!deles.desconhecido.isEmpty())
                return deles;
            valores.campos.set(campo, Value::record({{"dadoscustom", deles.campos}}));
            continue;
        }
        // The phones field's condition carries no value: a new record's phones travel in `telefones`, and an
        // edit leaves the stored ones as they are.
        if (condicao["tipo"].toText() == QLatin1String("44"))
            continue;
        valores.campos.set(campo, condicao["valor"]);
    }
    return valores;
}

// The first field whose distinct-value rule another record of the form breaks; "" when none does.
QString repetido(FormulariosDemo &forms, const QString &formulario, const Value &conteudo, const Value *proprio)
{
    for (const Value &condicao : conteudo.items()) {
        if (condicao["distinctof"].toText().isEmpty() || condicao["valor"].isNullish())
            continue;
        const QString campo = condicao["campo"].toText();
        for (const Value &outro : forms.registros(formulario)) {
            if (proprio && outro.isSame(*proprio))
                continue;
            if (outro[campo].toText() == condicao["valor"].toText())
                return campo;
        }
    }
    return {};
}

// The checks every save passes first: a held form, known fields and no repeated value. Null when they pass, else
// the reply that refuses the save.
std::optional<GatewayReply> verifica(FormulariosDemo &forms, const QString &formulario, const Value &request,
                                     const Value *proprio, Valores &valores)
{
    if (!forms.definicao(formulario).isRecord())
        return recusa(QStringLiteral("Formulário desconhecido."));
    valores = valoresDe(forms, formulario, request["conteudo"]);
    if (!valores.desconhecido.isEmpty())
        return recusa(QStringLiteral("Campo desconhecido: %1").arg(valores.desconhecido));
    if (const QString campo = repetido(forms, formulario, request["conteudo"], proprio); !campo.isEmpty())
        return GatewayReply::success(Value::record({{"distinctof", campo}}));
    return std::nullopt;
}

Value resposta(FormulariosDemo &forms, const QString &formulario, const Value &request, const Value &registro)
{
    const QString chave = forms.chave(formulario);
    Value dados = Value::record({{"valorchave", registro[chave]}});
    if (request["retornaregistro"].truthy() || request["retornaformulario"].truthy())
        dados.set("dadoscustom", registro.deepCopy());
    if (request["retornaformulario"].truthy())
        dados.set("customform", forms.definicao(formulario)["main"]);
    return dados;
}

} // namespace

void customGravacao(testutil::TestGateway &gateway, const DemoData &demo)
{
    FormulariosDemo &forms = demo.formularios();

    gateway.on("custom.setCustom", [&forms](const Value &request) {
        const QString formulario = request["formulario"].toText();
        Valores valores;
        if (const std::optional<GatewayReply> recusada = verifica(forms, formulario, request, nullptr, valores))
            return *recusada;

        const QString chave = forms.chave(formulario);
        Value registro = valores.campos;
        const Value pedida = request["valorchave"];
        if (pedida.truthy() && !forms.registro(formulario, pedida))
            registro.set(chave, pedida.toText());
        else
            registro.set(chave, QString::number(forms.proximaChave(formulario)));
        registro.set("telefone", request["telefones"].isList() ? request["telefones"] : Value::list());
        forms.registros(formulario).append(registro);
        return GatewayReply::success(resposta(forms, formulario, request, registro));
    });

    gateway.on("custom.updateCustomNovo", [&forms](const Value &request) {
        const QString formulario = request["formulario"].toText();
        Value *registro = forms.registro(formulario, request["valorchave"]);
        if (!registro || request["campochave"].toText() != forms.chave(formulario))
            return recusa(QStringLiteral("Registro não encontrado."));
        Valores valores;
        if (const std::optional<GatewayReply> recusada = verifica(forms, formulario, request, registro, valores))
            return *recusada;
        const QString chave = forms.chave(formulario);
        for (const platform::Member &m : valores.campos.members()) {
            // The key names the record; it is never changed by an edit.
            if (m.key != chave)
                registro->set(m.key, m.value);
        }
        return GatewayReply::success(resposta(forms, formulario, request, *registro));
    });
}

} // namespace testgateway::handlers
