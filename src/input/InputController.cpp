/*
 * Sets up the input devices of the configured platform and carries them through the view's life.
 * `initSelf` publishes a DeviceRegistry through `core()` and fills its roles from templates, which
 * `registerTemplates` must have registered by then. `materializeSelf` registers those modules, and
 * each registration comes back as a `RegisterDevice` message, on which `park` moves the module's
 * node below the active parent. The later lifecycle calls go through the registry.
 */
#include "input/InputController.h"

#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/ports/Window.h"
#include "engine/ports/XrSystem.h"
#include "input/DeviceRegistry.h"
#include "input/modules/CardboardHeadControllerModule.h"
#include "input/modules/DaydreamControllerModule.h"
#include "input/modules/GearVRControllerModule.h"
#include "input/modules/GearVRHeadControllerModule.h"
#include "input/modules/ScreenControllerModule.h"
#include "kernel/KestoException.h"

namespace Kesto::MVC {

using namespace Notify;

namespace {

constexpr int iOSFrameRate = 90;

// Registers each module under the path that `DeviceRegistry::loadModule` later instantiates, as
// both ask `templatePath` for it.
template<typename... Modules>
void registerModules(Resources& resources)
{
    (registerTemplate<Modules>(resources, DeviceRegistry::templatePath(typeid(Modules))), ...);
}

void startHeadset(const std::string& device)
{
    engine().ports.xr->loadDevice(device);
    engine().ports.xr->setEnabled(true);
    setTouchReachesWorld(false);
}

} // namespace

void InputView::registerTemplates(Resources& resources)
{
    registerViews<InputView>(resources);
    registerModules<HeadControllerModule, CardboardHeadControllerModule, GearVRHeadControllerModule,
        ScreenControllerModule, DaydreamControllerModule, GearVRControllerModule>(resources);
}

// Defined here, where DeviceRegistry is a complete type: the header only declares it, and the
// unique_ptr needs the whole class to destroy it.
InputView::InputView() = default;
InputView::~InputView() = default;

void InputView::buildTemplate()
{
    activeParent = &node().addChild("Active Devices");
    inactiveParent = &node().addChild("Inactive Devices");
}

void InputView::initSelf()
{
    if (core().config.runtime.os == Configuration::OS::iOS)
        engine().ports.window->setTargetFrameRate(iOSFrameRate);
    // Listening starts before any module is registered, so the first `RegisterDevice` already
    // finds its handler.
    addListener<RegisterDevice>([this](RegisterDevice& note) { park(note.device.get(), true); });
    addListener<UnregisterDevice>([this](UnregisterDevice& note) { park(note.device.get(), false); });

    registry = std::make_unique<DeviceRegistry>();
    // A borrowed pointer: `registry` keeps the ownership, and `deinitSelf` clears this one.
    core().deviceRegistry = registry.get();
    loadModules();
}

void InputView::loadModules()
{
    using enum Configuration::Platform;
    switch (core().config.runtime.platform) {
    case undefined:
        throw KestoException("Undefined Platform");
    case cardboard:
        registry->headModule = &DeviceRegistry::loadModule<CardboardHeadControllerModule>();
        registry->screenModule = &DeviceRegistry::loadModule<ScreenControllerModule>();
        // Leaves the function rather than the switch, so `hasPhysicalButtons` stays false for
        // Cardboard.
        return;
    case daydream:
        startHeadset("Daydream");
        registry->headModule = &DeviceRegistry::loadModule<HeadControllerModule>();
        registry->mainHandModule = &DeviceRegistry::loadModule<DaydreamControllerModule>();
        break;
    case gearVR:
        startHeadset("GearVR");
        registry->headModule = &DeviceRegistry::loadModule<GearVRHeadControllerModule>();
        registry->mainHandModule = &DeviceRegistry::loadModule<GearVRControllerModule>();
        break;
    default:
        throw std::logic_error("Input is not implemented for this platform");
    }
    registry->hasPhysicalButtons = true;
}

void InputView::materializeSelf()
{
    // Has to come first, since the registry materializes what is in `devices`, and registration
    // fills that.
    registry->registerAvailableDevices();
    registry->materializeSelf();
}

void InputView::dematerializeSelf()
{
    registry->dematerializeSelf();
}

void InputView::deinitSelf()
{
    // The modules are taken down while `core()` still leads to the registry. The object itself
    // lives on until the view is destroyed.
    registry->deinit();
    core().deviceRegistry = nullptr;
}

// Moves and switches the node without touching the registry: a parked device stays in `devices`
// and still gets its lifecycle calls.
void InputView::park(IControllerModule* device, bool isActive) const
{
    if (!device)
        return;
    device->node().setParent(isActive ? *activeParent : *inactiveParent, Node::Keep::worldTransform);
    device->node().setActive(isActive);
}

} // namespace Kesto::MVC
