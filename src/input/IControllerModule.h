#pragma once

#include "engine/Component.h"
#include "input/ControllerState.h"

namespace Kesto {

/// One input device, as the rest of the app sees it. It lives as long as the input view; keep it in a Handle.
class IControllerModule : public Component {
public:
    ControllerState controllerState;
    /// The hand that holds the device, or last held it.
    ControllerHand controllerHand = ControllerHand::undefined;

    virtual void init() = 0;
    /// Its bus handlers hear messages between these two, whether or not its node is active.
    virtual void materializeSelf() = 0;
    virtual void dematerializeSelf() = 0;
    /// Ends every callback of the module.
    virtual void deinit() = 0;
};

} // namespace Kesto
