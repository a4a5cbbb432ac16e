#pragma once

#include "engine/Math.h"

#include <optional>

namespace Kesto {

/// A headset's hand controller and the headset's own buttons, as of this frame's input. Main thread only.
class HandController {
public:
    enum class Hand { left, right };
    /// `one` is the headset's select button.
    enum class Button { touchpad, back, one };

    /// A press shorter than a frame goes down and up in the same one.
    struct ButtonState {
        bool isHeld = false;
        bool wentDown = false;
        bool wentUp = false;
    };

    virtual ~HandController() = default;

    virtual bool isConnected(Hand) const = 0;
    /// In the space of `XrSystem::eyeRotation`. A hand that holds nothing points where the head does.
    virtual Quat rotation(Hand) const = 0;
    virtual ButtonState button(Button) const = 0;
    /// Where the thumb rests on the touchpad, whose centre is (0, 0) and whose edges are at -1 and 1.
    virtual std::optional<Vec2> touch() const = 0;
};

} // namespace Kesto
