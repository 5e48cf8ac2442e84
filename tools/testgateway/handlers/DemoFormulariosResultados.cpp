// formularios.getResultados: one whole record of a form, with its definition.

#include "testgateway/DemoData.h"
#include "testgateway/TestGateway.h"
#include "testgateway/handlers/FormulariosDemo.h"

namespace testgateway::handlers {

using platform::Value;
using testutil::GatewayReply;

namespace {

// How many records of other forms hang on this one (their reference is its key under its form's resource).
int vinculados(FormulariosDemo &store, const QString &formulario, const Value &chave)
{
    const QString recurso = QStringLiteral("f:") + store.definicao(formulario)["main"]["codform"].toText();
    int quantos = 0;
    for (const QString &outro : {QStringLiteral("empresas"), QStringLiteral("clientes")}) {
        for (const Value &registro : store.registros(outro)) {
            if (registro["drsrecurso"].toText() == recurso && registro["drscodigoreferencia"].looseEquals(chave))
                ++quantos;
        }
    }
    return quantos;
}

} // namespace

void formulariosResultados(testutil::TestGateway &gateway, const DemoData &demo)
{
    gateway.on("formularios.getResultados", [&demo](const Value &pedido) {
        FormulariosDemo &store = demo.formularios();
        const QString formulario = pedido["formulario"].toText();
        const Value def = store.definicao(formulario);
        const Value *registro = def.isRecord() ? store.registro(formulario, pedido["valorchave"]) : nullptr;
        if (!registro)
            return GatewayReply::success(Value::record({{"vazio", true}}));
        Value dados = registro->deepCopy();
        const bool deCliente = formulario == QLatin1String("empresas") || formulario == QLatin1String("clientes");
        if (deCliente && !dados["integracao"].isList())
            dados.set("integracao", Value::list());
        dados.set("drsqtdeformularios", vinculados(store, formulario, dados[store.chave(formulario)]));
        return GatewayReply::success(Value::record({{"dadoscustom", dados}, {"customform", def["main"].deepCopy()}}));
    });
}

} // namespace testgateway::handlers
