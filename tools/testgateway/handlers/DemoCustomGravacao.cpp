// custom.setCustom and custom.updateCustomNovo: saving a new or an edited record of a form.

#include "testgateway/DemoData.h"
#include "testgateway/TestGateway.h"
#include "testgateway/handlers/FormulariosDemo.h"

namespace testgateway::handlers {

void customGravacao([[maybe_unused]] testutil::TestGateway &gateway, [[maybe_unused]] const DemoData &demo)
{
}

} // namespace testgateway::handlers
