// The demo's help-desk classificacoes of several units; the one-unit list comes from its demo file.

#include "testgateway/handlers/DemoHandlers.h"
#include "testgateway/handlers/ListasHD.h"

namespace testgateway::handlers {

void hd_classificacao(testutil::TestGateway &gateway, const DemoData &demo)
{
    registraListasHD(gateway, demo, QStringLiteral("hd_classificacao"), QStringLiteral("getClassificacoesAcesso"), QStringLiteral("getClassificacoesAcessoUnidades"),
                     QStringLiteral("classificacoes"));
}

} // namespace testgateway::handlers
