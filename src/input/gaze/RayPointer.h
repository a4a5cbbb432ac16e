#pragma once

#include "engine/Component.h"
#include "engine/events/Pointer.h"

namespace Kesto {

/// The pointer of VR mode: while it is live, it sends pointer events to whatever lies ahead of `rayNode`, the camera's
/// node or a hand's. The phone's canvases are out of its reach.
class RayPointer final : public Component {
public:
    explicit RayPointer(Node& rayNode);

    Handle<Node> rayNode;
    /// Whether the controller's touchpad and the headset's select button press it.
    bool isPressedByButtons = false;

    Ray ray() const;
    const Pointer& pointer() const { return events; }

private:
    void update() override;
    void onDisable() override { events.withdraw(); }

    Pointer events;
};

} // namespace Kesto
