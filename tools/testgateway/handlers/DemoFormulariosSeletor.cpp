// formularios.getPesquisaComponent and formularios.getNomeComponent: the record picker field.

#include "testgateway/DemoData.h"
#include "testgateway/TestGateway.h"
#include "testgateway/handlers/FormulariosDemo.h"

namespace testgateway::handlers {

void formulariosSeletor([[maybe_unused]] testutil::TestGateway &gateway, [[maybe_unused]] const DemoData &demo)
{
}

} // namespace testgateway::handlers
