// The formularios folder of the demo account's company-defined forms; each group of its methods has a file of its own.

#include "testgateway/handlers/DemoHandlers.h"
#include "testgateway/handlers/FormulariosDemo.h"

namespace testgateway::handlers {

void formularios(testutil::TestGateway &gateway, const DemoData &demo)
{
    formulariosResultados(gateway, demo);
    formulariosSeletor(gateway, demo);
}

} // namespace testgateway::handlers
