#pragma once

#include "testgateway/DemoData.h"
#include "testgateway/TestGateway.h"

namespace testgateway::handlers {

// The help-desk lists of several units at once, built from the demo file of the one-unit method: one element
// {codunidade, <membro>: that unit's list} per unit asked for. A unit the one-unit file has no list for is left out,
// as the server leaves out a unit it does not know.
inline void registraListasHD(testutil::TestGateway &gateway, const DemoData &demo, const QString &pasta,
                             const QString &metodoUnidade, const QString &metodoUnidades, const QString &membro)
{
    gateway.on(pasta + u'.' + metodoUnidades, [demo, pasta, metodoUnidade, membro](const platform::Value &pedido) {
        platform::Value resposta = platform::Value::list();
        const platform::Value codigos = pedido[u"codunidades"];
        for (const platform::Value &codigo : codigos.items()) {
            platform::Value umaUnidade = pedido.deepCopy();
            umaUnidade.set(QStringLiteral("metodo"), metodoUnidade);
            umaUnidade.set(QStringLiteral("codunidade"), codigo);
            platform::Value lista;
            demo.answer(umaUnidade, [&lista](platform::Value &reply) { lista = reply[u"data"]; });
            if (lista.isList())
                resposta.append(platform::Value::record({{QStringLiteral("codunidade"), codigo}, {membro, lista}}));
        }
        return testutil::GatewayReply::success(resposta);
    });
}

} // namespace testgateway::handlers
