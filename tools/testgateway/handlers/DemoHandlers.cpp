#include "testgateway/handlers/DemoHandlers.h"

#include "testgateway/DemoData.h"
#include "testgateway/TestGateway.h"

namespace testgateway {

void registerDemoHandlers([[maybe_unused]] testutil::TestGateway &gateway, [[maybe_unused]] const DemoData &demo)
{
#define KORVANA_DEMO_HANDLER_CALL(folder) handlers::folder(gateway, demo);
    KORVANA_DEMO_HANDLER_FOLDERS(KORVANA_DEMO_HANDLER_CALL)
#undef KORVANA_DEMO_HANDLER_CALL
}

} // namespace testgateway
