// The demo's help-desk categorias of several units; the one-unit list comes from its demo file.

#include "testgateway/handlers/DemoHandlers.h"
#include "testgateway/handlers/ListasHD.h"

namespace testgateway::handlers {

void hd_categoria(testutil::TestGateway &gateway, const DemoData &demo)
{
    registraListasHD(gateway, demo, QStringLiteral("hd_categoria"), QStringLiteral("getCategoriasAcesso"), QStringLiteral("getCategoriasAcessoUnidades"),
                     QStringLiteral("categorias"));
}

} // namespace testgateway::handlers
