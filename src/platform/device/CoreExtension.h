#pragma once

namespace platform {

// The native core extension that a device build starts before anything else. A desktop run has none, so
// initialize() only records that the start-up asked for it.
class CoreExtension
{
public:
    static void initialize();
    static bool isInitialized();

private:
    static bool s_initialized;
};

} // namespace platform
