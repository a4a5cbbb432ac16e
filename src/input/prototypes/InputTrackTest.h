#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Kesto {

/// A prototype of looking around by touch and by the head sensor together, with no smoothing. It is in no scene.
class InputTrackTest final : public Component {
public:
    /// `head` takes pitch and yaw, and `camera`, which goes below it, the roll.
    InputTrackTest(Node& head, Node& camera)
        : head(head)
        , camera(camera)
    {
    }

private:
    void start() override;
    void update() override;

    static Routine trackWithoutStereo();
    void pan(Vec2 pixels);

    Node& head;
    Node& camera;
    /// Pitch and yaw.
    Vec2 offset;
};

} // namespace Kesto
