// The custom folder of the demo account's company-defined forms; each group of its methods has a file of its own.

#include "testgateway/handlers/DemoHandlers.h"
#include "testgateway/handlers/FormulariosDemo.h"

namespace testgateway::handlers {

void custom(testutil::TestGateway &gateway, const DemoData &demo)
{
    customValores(gateway, demo);
    customGravacao(gateway, demo);
    customResultados(gateway, demo);
    customUrl(gateway, demo);
}

} // namespace testgateway::handlers
