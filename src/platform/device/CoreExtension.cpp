#include "platform/device/CoreExtension.h"

namespace platform {

bool CoreExtension::s_initialized = false;

void CoreExtension::initialize()
{
    s_initialized = true;
}

bool CoreExtension::isInitialized()
{
    return s_initialized;
}

} // namespace platform
