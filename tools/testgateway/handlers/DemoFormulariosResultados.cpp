// formularios.getResultados: one whole record of a form, with its definition.

#include "testgateway/DemoData.h"
#include "testgateway/TestGateway.h"
#include "testgateway/handlers/FormulariosDemo.h"

namespace testgateway::handlers {

void formulariosResultados([[maybe_unused]] testutil::TestGateway &gateway, [[maybe_unused]] const DemoData &demo)
{
}

} // namespace testgateway::handlers
