#include "app/CoreWiring.h"

#include "analytics/Manager.h"
#include "app/TestHarness.h"
#include "bus/NotificationManager.h"
#include "core/Core.h"

namespace Kesto {

namespace {

void buildMembers(Core& core)
{
    core.notificationManager = std::make_shared<NotificationManager>();
    core.analyticsManager = std::make_shared<Analytics::Manager>();
    core.selfTest = {core, TestHarness::runTests};
}

/// In this order: services, textures, notifications, global state, analytics, location.
void registerLifecycleListeners(Core& core)
{
    core.registerLifecycleListener(*core.notificationManager);
    core.registerLifecycleListener(core.globalState);
    core.registerLifecycleListener(*core.analyticsManager);
}

} // namespace

void wireCore(Core& core)
{
    buildMembers(core);
    registerLifecycleListeners(core);
    core.addFrameUpdateListener(*core.notificationManager);
}

} // namespace Kesto
