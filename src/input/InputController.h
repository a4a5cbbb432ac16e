#pragma once

#include "presentation/Controller.h"

namespace Kesto {
class DeviceRegistry;
class IControllerModule;
} // namespace Kesto

namespace Kesto::MVC {

struct InputModel : Model {};

/// Owns the device registry, loads the modules of the configured platform, and parks those that unregister.
class InputView final : public View<InputModel> {
public:
    /// Its own, and those of every device module.
    static void registerTemplates(Resources&);

    InputView();
    ~InputView() override;

    void buildTemplate();

private:
    void initSelf() override;
    void materializeSelf() override;
    void dematerializeSelf() override;
    void deinitSelf() override;

    void loadModules();
    void park(IControllerModule*, bool isActive) const;

    std::unique_ptr<DeviceRegistry> registry;
    Node* activeParent = nullptr;
    Node* inactiveParent = nullptr;
};

using InputController = Controller<InputModel, InputView>;

} // namespace Kesto::MVC
