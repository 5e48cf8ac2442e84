// The demo's help-desk status of several units; the one-unit list comes from its demo file.

#include "testgateway/handlers/DemoHandlers.h"
#include "testgateway/handlers/ListasHD.h"

namespace testgateway::handlers {

void hd_status(testutil::TestGateway &gateway, const DemoData &demo)
{
    registraListasHD(gateway, demo, QStringLiteral("hd_status"), QStringLiteral("getStatusAcesso"), QStringLiteral("getStatusAcessoUnidades"),
                     QStringLiteral("status"));
}

} // namespace testgateway::handlers
