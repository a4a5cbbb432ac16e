#pragma once

#include "engine/ports/HandController.h"
#include "input/modules/ControllerModule.h"

namespace Kesto {

/// What the hand controllers share: Back pulses the back button, and a long press of the touchpad the options button.
class HandControllerModule : public ControllerModule {
protected:
    /// A node whose z axis is the pointing ray, with the controller's likeness on that side of it.
    static Node& addHandModel(Node& parent, HandController::Hand);

    void mapButtons();
    /// The touchpad came up before the press was a long one.
    virtual void onTap() {}

private:
    /// When the touchpad went down; none once it is up, or its long press has fired.
    std::optional<double> startTime;
};

} // namespace Kesto
