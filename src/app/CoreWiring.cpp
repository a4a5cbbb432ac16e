#include "app/CoreWiring.h"

#include "analytics/Manager.h"
#include "app/TestHarness.h"
#include "bus/NotificationManager.h"
#include "core/Core.h"
#include "flow/Experience.h"
#include "flow/LocationManager.h"
#include "services/ContentService.h"
#include "services/Manager.h"
#include "services/StorageService.h"
#include "services/TestService.h"
#include "services/TextureManager.h"

namespace Kesto {

namespace {

void buildMembers(Core& core)
{
    core.notificationManager = std::make_shared<NotificationManager>();
    core.analyticsManager = std::make_shared<Analytics::Manager>();
    core.serviceManager = std::make_shared<Services::Manager>();
    core.textureManager = std::make_shared<TextureManager>();
    core.locationManager = std::make_shared<LocationManager>();
    core.experience = makeExperience();
    core.selfTest = {core, TestHarness::runTests};
}

void registerLifecycleListeners(Core& core)
{
    core.registerLifecycleListener(*core.serviceManager);
    core.registerLifecycleListener(*core.textureManager);
    core.registerLifecycleListener(*core.notificationManager);
    core.registerLifecycleListener(core.globalState);
    core.registerLifecycleListener(*core.analyticsManager);
    core.registerLifecycleListener(*core.locationManager);
}

void addServices(Services::Manager& manager)
{
    manager.addService(std::make_unique<Services::TestService>(manager));
    manager.addService(std::make_unique<Services::NetworkService>(manager));
    manager.addService(std::make_unique<Services::StorageService>(manager));
    manager.addService(std::make_unique<Services::ContentService>(manager));
}

} // namespace

void wireCore(Core& core)
{
    buildMembers(core);
    registerLifecycleListeners(core);
    core.addFrameUpdateListener(*core.notificationManager);
    core.addFrameUpdateListener(*core.locationManager);
    addServices(*core.serviceManager);
}

} // namespace Kesto
