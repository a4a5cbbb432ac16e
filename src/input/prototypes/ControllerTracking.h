#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Kesto {

/// A prototype of two hands that stay beside the head and turn with their controllers. It is in no scene.
class ControllerTracking final : public Component {
public:
    /// Both are children of its node.
    ControllerTracking(Node& leftHand, Node& rightHand)
        : leftHand(leftHand)
        , rightHand(rightHand)
    {
    }

    Vec3 leftFromHead{-0.25f, -0.5f, 0.2f};
    Vec3 rightFromHead{0.25f, -0.5f, 0.2f};
    /// The head's yaw in the editor.
    float rotationY = 0;

private:
    void update() override;

    Node& leftHand;
    Node& rightHand;
};

} // namespace Kesto
