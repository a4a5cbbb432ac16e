/*
 * Places, turns and measures nodes relative to the viewer, for the views of the elements.
 */
#include "elements/ElementLooks.h"

#include "engine/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Kesto::MVC::inline InteractiveElements {

Node& worldCanvas(Node& parent, std::string name, float scale, int sortingOrder)
{
    Node& node = parent.addChild(std::move(name));
    node.add<Canvas>(Canvas::Space::world, sortingOrder);
    node.localScale = Vec3(scale);
    return node;
}

void placeFacingViewer(Node& node, Vec3 localPosition)
{
    node.localPosition = localPosition;
    // The position doubles as the viewing direction from the parent's origin, so it must not be
    // zero: (0, 0, 2) looks along z.
    node.localRotation = lookRotation(localPosition);
}

void alignWithScreen(Node& node)
{
    const Camera* camera = Camera::main();
    if (camera && !camera->isStereo)
        node.setWorldRotation(camera->node().worldRotation());
    else
        node.localRotation = Quat();
}

std::optional<Vec2> offsetFromGaze(const Node& node)
{
    const Camera* camera = Camera::main();
    // Without a camera the depth is 0 and fails the test below. The viewport runs from 0 to 1, so
    // (0.75, 0.5) gives an offset of (0.25, 0).
    const Vec3 seen = camera ? camera->worldToViewport(node.worldPosition()) : Vec3(0);
    return seen.z > 0 ? std::optional(Vec2(seen) - 0.5f) : std::nullopt;
}

} // namespace Kesto::MVC::inline InteractiveElements
