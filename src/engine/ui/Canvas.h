#pragma once

#include "engine/events/Aim.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/Layout.h"

namespace Kesto {

/// The root of some UI: it draws the graphics on and below its node in the order of the tree, and finds the one under
/// a pointer. A canvas below another is a root of its own, and inherits only the canvas groups and, in the world, the
/// transform.
class Canvas final : public Layout {
public:
    enum class Space : std::uint8_t {
        /// Its rectangle is the whole screen, whatever the node's transform. Ask `screenPosition` where a node of it
        /// is.
        screen,
        /// It stands in the scene, and reads right when seen along its z axis. One unit is one of the node's.
        world,
    };

    /// A screen canvas's units along the longer side of the screen.
    static constexpr float longerSide = 800;
    static float pixelsPerUnit();

    explicit Canvas(Space = Space::screen, int sortingOrder = 0);

    const Space space;
    DrawOrder order;
    /// When off, no pointer hits any of its graphics.
    bool blocksRaycasts = true;

    bool isOnScreen() const { return space == Space::screen; }

    /// Its frontmost graphic under the pointer.
    PointerHit raycast(const Aim&) const;

    void layOut() override;

private:
    void awake() override { layOut(); }
    /// So that this frame's updates see a new size of the screen already.
    void update() override { layOut(); }
    void draw(DrawList&) override;
};

/// Where a point of a node's own space is seen, in pixels: for any node, on a canvas or not. None behind the camera.
std::optional<Vec2> screenPosition(const Node&, Vec3 localPoint = {});
/// The same from (0, 0) at the bottom left of the screen to (1, 1) at its top right.
std::optional<Vec2> viewportPosition(const Node&, Vec3 localPoint = {});

/// Where a pointer meets the plane of a node, in the node's own space; that may be outside its rectangle.
std::optional<Vec2> pointIn(const Node&, const Aim&);

} // namespace Kesto
