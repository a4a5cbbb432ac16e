#pragma once

#include "input/IControllerModule.h"

#include <typeinfo>

namespace Kesto {

/// The device modules by role, reached as `core().deviceRegistry`. The input view owns it and goes first when a tour
/// ends, so whoever is being taken down may find none.
class DeviceRegistry {
public:
    /// Off on Cardboard, where gaze aids stand in for buttons.
    bool hasPhysicalButtons = false;

    IControllerModule* headModule = nullptr;
    IControllerModule* screenModule = nullptr;
    IControllerModule* mainHandModule = nullptr;
    /// The module whose state counts. There is one from the moment that the input view has materialized.
    Observable<IControllerModule*> primaryInputModule;
    /// In the order of registration.
    std::vector<IControllerModule*> devices;

    /// "Prefabs/CardboardHeadModule" for `CardboardHeadControllerModule`.
    static std::string templatePath(const std::type_info& module);

    /// Builds the module's template at the scene's root.
    template<std::derived_from<IControllerModule> Module>
    static Module& loadModule()
    {
        return static_cast<Module&>(loadModule(typeid(Module)));
    }

    /// Initializes the module, if there is one, and posts `RegisterDevice`.
    void registerDevice(IControllerModule*);
    /// The head first, so that it hears each message before the other modules.
    void registerAvailableDevices();

    void materializeSelf();
    void dematerializeSelf();
    void deinit();

private:
    static IControllerModule& loadModule(const std::type_info&);
};

} // namespace Kesto
