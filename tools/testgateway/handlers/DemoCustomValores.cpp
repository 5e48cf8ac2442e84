// custom.getValorCampos: the values of combo fields with a server source, plain and dependent.

#include "testgateway/DemoData.h"
#include "testgateway/TestGateway.h"
#include "testgateway/handlers/FormulariosDemo.h"

namespace testgateway::handlers {

void customValores([[maybe_unused]] testutil::TestGateway &gateway, [[maybe_unused]] const DemoData &demo)
{
}

} // namespace testgateway::handlers
