#include "app/CoreWiring.h"

#include "app/TestHarness.h"
#include "core/Core.h"

namespace Kesto {

namespace {

void buildMembers(Core& core)
{
    core.selfTest = {core, TestHarness::runTests};
}

/// In this order: services, textures, notifications, global state, analytics, location.
void registerLifecycleListeners(Core& core)
{
    core.registerLifecycleListener(core.globalState);
}

} // namespace

void wireCore(Core& core)
{
    buildMembers(core);
    registerLifecycleListeners(core);
}

} // namespace Kesto
