// The demo's help-desk departamentos of several units; the one-unit list comes from its demo file.

#include "testgateway/handlers/DemoHandlers.h"
#include "testgateway/handlers/ListasHD.h"

namespace testgateway::handlers {

void hd_departamento(testutil::TestGateway &gateway, const DemoData &demo)
{
    registraListasHD(gateway, demo, QStringLiteral("hd_departamento"), QStringLiteral("getDepartamentosAcesso"), QStringLiteral("getDepartamentosAcessoUnidades"),
                     QStringLiteral("departamentos"));
}

} // namespace testgateway::handlers
