/*
 * Paints the tree of nodes below a canvas and finds the graphic under a pointer. Both walks start
 * at `Placed::root` and descend through `Placed::child`, so they agree on transforms, group states
 * and skipped nodes. Painting takes a node before its children and the children in order; hit
 * testing runs exactly the other way, so the last thing painted is the first found. On a screen
 * canvas the transforms lead to pixels, in the world to world space, and `meet` takes a pointer
 * back into a node's plane in either case. The free functions at the end use the same transforms
 * for single points.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/ports/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

#include <algorithm>

namespace Kesto {

namespace {

Vec2 screenSize()
{
    // At least one pixel each way, because sizes and scales made from this are used as divisors.
    return glm::max(engine().ports.window->screenSize(), 1.0f);
}

bool isOnScreenCanvas(const Node& node)
{
    const auto* canvas = node.getInParent<Canvas>();
    return canvas && canvas->isOnScreen();
}

/// From a node's space to pixels if it is on a screen canvas, and otherwise to the world.
Mat4 transformOf(const Node& node)
{
    const auto* canvas = node.get<Canvas>();
    // The origin is the middle of the screen and the node's own transform plays no part.
    if (canvas && canvas->isOnScreen())
        return composeTransform({screenSize() / 2.0f, 0}, Quat(), Vec3(Canvas::pixelsPerUnit()));
    // The climb ends at the nearest canvas or at the root of the tree. `worldTransform` alone
    // would miss a screen canvas further up.
    return canvas || !node.parent() ? node.worldTransform() : transformOf(*node.parent()) * node.localTransform();
}

struct PlanePoint {
    Vec2 local;
    float distance;
};

/// Where the pointer meets the xy plane of `transform`. It needs no inverse, so a z scale of zero does no harm.
std::optional<PlanePoint> meet(const Mat4& transform, const Aim& aim, bool isOnScreen)
{
    if (isOnScreen && !aim.screenPosition)
        return std::nullopt;
    const Ray ray = isOnScreen ? Ray{{*aim.screenPosition, 0}} : aim.ray;
    const Vec3 right = transform[0];
    const Vec3 up = transform[1];
    const Vec3 offset = ray.origin - Vec3(transform[3]);
    const Vec3 normal = glm::cross(right, up);
    const float approach = glm::dot(ray.direction, normal);
    // Catches a ray parallel to the plane and an x or y scale of zero, before anything is divided
    // by `approach`.
    if (!std::isnormal(approach))
        return std::nullopt;

    const float distance = isOnScreen ? 0 : -glm::dot(offset, normal) / approach;
    // The plane lies behind the start of the ray.
    if (distance < 0)
        return std::nullopt;
    // Solves offset + distance * direction = x * right + y * up by triple products. With right (2,
    // 0, 0), up (0, 2, 0), direction (0, 0, 1) and offset (6, 4, -5), `approach` is 4, the
    // distance 5, the moment (-4, 6, 0) and the local point (3, 2).
    const Vec3 moment = glm::cross(ray.direction, offset);
    return PlanePoint{Vec2(glm::dot(up, moment), -glm::dot(right, moment)) / approach, distance};
}

bool contains(const Rect& rect, float cornerRadius, Vec2 point)
{
    const Vec2 half = rect.size() / 2.0f;
    const float radius = std::min({cornerRadius, half.x, half.y});
    // How far the point lies beyond the rectangle shrunk by the radius. With half (50, 20) and
    // radius 10, a point (48, 18) from the centre gives (8, 8), about 11.3 long, so it is outside
    // the rounded corner.
    const Vec2 pastCorner = glm::max(glm::abs(point - rect.center()) - half + radius, 0.0f);
    return rect.contains(point) && glm::length(pastCorner) <= radius;
}

/// A node as the walk down a canvas finds it.
struct Placed {
    Node& node;
    Mat4 transform;
    GroupState groups;

    static Placed root(Node& node) { return {node, transformOf(node), GroupState::of(node)}; }

    std::optional<Placed> child(Node& child) const
    {
        // A canvas further down is a root of its own; going into it here would paint and hit its
        // graphics a second time.
        if (!child.isActive() || child.get<Canvas>())
            return std::nullopt;
        return Placed{child, transform * child.localTransform(), groups.within(child)};
    }

    const Mask* mask() const
    {
        const auto* found = node.get<Mask>();
        return found && found->isLive() ? found : nullptr;
    }
};

Graphic* asLiveGraphic(Component& component)
{
    return component.isLive() ? dynamic_cast<Graphic*>(&component) : nullptr;
}

float pixelsPerUnitOf(const Mat4& transform, const Viewpoint& viewpoint, bool isOnScreen)
{
    const float scale = std::max(glm::length(Vec3(transform[0])), glm::length(Vec3(transform[1])));
    if (isOnScreen)
        return scale;
    // As if the viewer faced it, so that the answer holds still while the head turns.
    constexpr float nearest = 0.01f;
    const float distance = std::max(glm::distance(Vec3(transform[3]), viewpoint.position), nearest);
    // Pixels of screen height over the height in view at that distance. For scale 1, 1000 pixels,
    // a half extent of 0.5 and distance 2 it is 500.
    return scale * viewpoint.screenSize.y / (2 * viewpoint.halfExtent().y * distance);
}

void paintTree(const Placed& placed, DrawList& list, bool isOnScreen)
{
    // Alphas multiply on the way down, so nothing below could become visible again.
    if (placed.groups.alpha <= 0)
        return;
    for (const auto& component : placed.node.components()) {
        if (Graphic* graphic = asLiveGraphic(*component)) {
            graphic->paint({list, placed.node.rect().bounds(), placed.transform, placed.groups.alpha,
                pixelsPerUnitOf(placed.transform, list.viewpoint(), isOnScreen)});
        }
    }

    const Mask* mask = placed.mask();
    // Pushed after the node's own graphics, so the mask clips its descendants but not the node
    // itself.
    if (mask)
        list.pushClip({placed.transform, placed.node.rect().bounds(), mask->cornerRadius});
    for (const auto& node : placed.node.children()) {
        if (const auto child = placed.child(*node))
            paintTree(*child, list, isOnScreen);
    }
    if (mask)
        list.popClip();
}

bool catches(Node& node, Vec2 point)
{
    return std::ranges::any_of(node.components(), [&](const auto& component) {
        const Graphic* graphic = asLiveGraphic(*component);
        if (!graphic || !graphic->raycastTarget)
            return false;
        const Rect bounds = node.rect().bounds();
        // The margin widens this test only; a mask further up still cuts the target off at its
        // edge.
        return Rect{bounds.min - graphic->hitMargin, bounds.max + graphic->hitMargin}.contains(point);
    });
}

PointerHit hitTree(const Placed& placed, const Aim& aim, bool isOnScreen)
{
    // A descendant cannot turn `blocksRaycasts` on again, so the whole branch is done.
    if (placed.groups.alpha <= 0 || !placed.groups.blocksRaycasts)
        return {};

    const auto point = meet(placed.transform, aim, isOnScreen);
    const Mask* mask = placed.mask();
    // Without a mask the children are tried even when the pointer misses this node, since they may
    // reach outside its rectangle. With one, a point outside its rounded shape rules them all out.
    if (!mask || (point && contains(placed.node.rect().bounds(), mask->cornerRadius, point->local))) {
        const auto& nodes = placed.node.children();
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            const auto child = placed.child(**node);
            if (PointerHit hit = child ? hitTree(*child, aim, isOnScreen) : PointerHit())
                return hit;
        }
    }
    // The node comes last because its children are painted over it.
    if (!point || !catches(placed.node, point->local))
        return {};
    return {
        placed.node, isOnScreen ? PointerHit::Kind::screenGraphic : PointerHit::Kind::worldGraphic, point->distance};
}

} // namespace

float Canvas::pixelsPerUnit()
{
    // A screen of 1600 by 900 pixels gives 2, and `layOut` then makes the canvas 800 by 450 units.
    const Vec2 size = screenSize();
    return std::max(size.x, size.y) / longerSide;
}

Canvas::Canvas(Space space, int sortingOrder)
    : space(space)
    , order{space == Space::screen ? Depth::screen : Depth::world, sortingOrder}
{
}

PointerHit Canvas::raycast(const Aim& aim) const
{
    return blocksRaycasts ? hitTree(Placed::root(node()), aim, isOnScreen()) : PointerHit();
}

void Canvas::layOut()
{
    // Asked for before the test, so that a world canvas has a rectangle too.
    RectTransform& rect = node().rect();
    if (!isOnScreen())
        return;
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.5f);
    rect.sizeDelta = screenSize() / pixelsPerUnit();
}

void Canvas::draw(DrawList& list)
{
    // The root's group state includes the groups above the canvas, on other canvases as well.
    const Placed root = Placed::root(node());
    if (isOnScreen())
        list.openScreenLayer(order);
    else
        list.openWorldLayer(root.transform[3], order);
    paintTree(root, list, isOnScreen());
}

std::optional<Vec2> screenPosition(const Node& node, Vec3 localPoint)
{
    const Vec3 point = transformPoint(transformOf(node), localPoint);
    if (isOnScreenCanvas(node))
        return Vec2(point);
    const Camera* camera = Camera::main();
    const Vec3 seen = camera ? camera->worldToScreen(point) : Vec3(0);
    // A z of 0 stands for having no main camera too, so both cases give no position.
    return seen.z > 0 ? std::optional(Vec2(seen)) : std::nullopt;
}

std::optional<Vec2> viewportPosition(const Node& node, Vec3 localPoint)
{
    const auto pixels = screenPosition(node, localPoint);
    return pixels ? std::optional(*pixels / screenSize()) : std::nullopt;
}

std::optional<Vec2> pointIn(const Node& node, const Aim& aim)
{
    const auto point = meet(transformOf(node), aim, isOnScreenCanvas(node));
    return point ? std::optional(point->local) : std::nullopt;
}

} // namespace Kesto
