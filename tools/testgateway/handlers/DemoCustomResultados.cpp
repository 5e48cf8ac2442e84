// custom.getResultados: the records of a form that match a list of search conditions.

#include "testgateway/DemoData.h"
#include "testgateway/TestGateway.h"
#include "testgateway/handlers/FormulariosDemo.h"

namespace testgateway::handlers {

void customResultados([[maybe_unused]] testutil::TestGateway &gateway, [[maybe_unused]] const DemoData &demo)
{
}

} // namespace testgateway::handlers
