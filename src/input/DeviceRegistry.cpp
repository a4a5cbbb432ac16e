/*
 * Instantiates device modules from templates named after their types, and passes lifecycle calls
 * on to the registered ones. Those calls reach just what is in `devices`, so registration comes
 * first.
 */
#include "input/DeviceRegistry.h"

#include "bus/InputMessages.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "kernel/Format.h"

namespace Kesto {

std::string DeviceRegistry::templatePath(const std::type_info& module)
{
    constexpr std::string_view leftOut = "Controller";
    std::string name = typeName(module);
    // Cuts the first "Controller": "ScreenControllerModule" gives "Prefabs/ScreenModule". A name
    // without it makes `erase` throw std::out_of_range.
    return "Prefabs/" + name.erase(name.find(leftOut), leftOut.size());
}

IControllerModule& DeviceRegistry::loadModule(const std::type_info& module)
{
    return *engine().resources.instantiate(templatePath(module), engine().root()).get<IControllerModule>();
}

void DeviceRegistry::registerDevice(IControllerModule* device)
{
    if (!device)
        return;
    devices.push_back(device);
    // Comes before the post, so that handlers of `RegisterDevice` get an initialized module.
    device->init();
    post<Notify::RegisterDevice>(device);
}

void DeviceRegistry::registerAvailableDevices()
{
    // Roles that the platform leaves empty are null, and `registerDevice` skips them.
    for (IControllerModule* device : {headModule, screenModule, mainHandModule})
        registerDevice(device);
}

void DeviceRegistry::materializeSelf()
{
    for (IControllerModule* device : devices)
        device->materializeSelf();
}

void DeviceRegistry::dematerializeSelf()
{
    for (IControllerModule* device : devices)
        device->dematerializeSelf();
}

void DeviceRegistry::deinit()
{
    for (IControllerModule* device : devices)
        device->deinit();
}

} // namespace Kesto
