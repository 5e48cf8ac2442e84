#pragma once

// Helpers of the customer history's tests: the task module's signed-in user and request reading, and a wait for
// the gateway to go quiet.

#include "../tarefas/tarefasteste.h"
#include "comum/AMF.h"

namespace historicoteste {

using tarefasteste::campos;
using tarefasteste::inicia;
using tarefasteste::toca;

inline bool quieto()
{
    return QTest::qWaitFor([] { return comum::AMF::emAndamento() == 0; });
}

// The requests of one folder.metodo, without the envelope.
inline QList<platform::Value> pedidos(const testutil::TestGateway &gw, const QString &metodo)
{
    QList<platform::Value> lista;
    for (const platform::Value &p : gw.requestsTo(metodo))
        lista << campos(p);
    return lista;
}

} // namespace historicoteste
