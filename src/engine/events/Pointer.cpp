/*
 * Turns a stream of aims, with press() and release(), into hover, press, click and drag events.
 * aim() refreshes the hit and the hover chain first, then starts or continues a drag. The press
 * and the drag each remember the node that took them, so later events go there wherever the
 * pointer has moved.
 */
#include "engine/events/Pointer.h"

#include "engine/events/Dispatch.h"
#include "engine/events/Finger.h"

#include <algorithm>

namespace Kesto {

namespace {

/// A hand that holds a controller, or a head, is far less steady than a finger on glass.
constexpr float rayDragDegrees = 2;

bool contains(const std::vector<Handle<Node>>& nodes, const Handle<Node>& node)
{
    return std::ranges::find(nodes, node) != nodes.end();
}

} // namespace

void Pointer::aim(const Aim& aim)
{
    // Compared before the old aim is overwritten. The pick below is repeated even for a still
    // pointer, since the scene may move beneath it.
    const bool hasMoved = aim.screenPosition != event.aim.screenPosition || aim.ray.origin != event.aim.ray.origin
        || aim.ray.direction != event.aim.ray.direction;
    event.aim = aim;
    event.hit = pick(aim, raycasters);
    updateHover();

    if (!isPressed() || !hasMoved)
        return;
    if (!event.isDragging && hasLeftPressPoint())
        beginDrag();
    // Sent rather than delivered: when a list recycles the row that took the drag, the list carries it on.
    if (dragged)
        dragged = send(dragged.get(), &DragReceiver::onDrag, event);
}

void Pointer::press()
{
    if (isPressed())
        return;
    event.press = pressOwner.lifetime();
    event.pressAim = event.aim;
    // Kept apart from event.hit, which follows the pointer: a drag begins from what was pressed.
    pressHit = event.hit;
    mayClick = true;
    send(pressHit.node.get(), &DragReceiver::onPossibleDrag, event);
    pressed = send(pressHit.node.get(), &PressReceiver::onPointerDown, event);
}

void Pointer::release()
{
    if (!isPressed())
        return;
    Node* target = std::exchange(pressed, nullptr).get();
    // Settled before onPointerUp, whose handlers may change the tree. Pressing a button's label
    // and releasing over its icon is a click if both lead up to the button as receiver.
    const bool clicks = mayClick && findReceiver<PressReceiver>(event.hit.node.get()) == target;
    deliver(target, &PressReceiver::onPointerUp, event);
    if (clicks)
        deliver(target, &PressReceiver::onPointerClick, event);
    deliver(std::exchange(dragged, nullptr).get(), &DragReceiver::onEndDrag, event);

    event.isDragging = false;
    // Comes after the last handler, so callbacks owned by this press last through up, click and
    // the end of the drag.
    pressOwner.dropCallbacks();
}

void Pointer::withdraw()
{
    // Cleared first, so that release() sends no click. The empty hit then makes every hovered node
    // hear an exit.
    mayClick = false;
    release();
    event.hit = {};
    updateHover();
}

bool Pointer::isOverInteractive() const
{
    Node* node = event.hit.node.get();
    return findReceiver<PressReceiver>(node) || findReceiver<DragReceiver>(node, event);
}

void Pointer::updateHover()
{
    std::vector<Handle<Node>> chain;
    for (Node* node = event.hit.node.get(); node; node = node->parent())
        chain.emplace_back(node);

    // Only the difference is told: going from one button to another in the same panel, the first
    // hears an exit and the second an enter, but the panel nothing. Handles are kept because a
    // handler may destroy nodes further along.
    const auto previous = std::exchange(hovered, chain);
    for (const auto& node : previous) {
        if (!contains(chain, node))
            deliver(node.get(), &HoverReceiver::onPointerExit, event);
    }
    for (const auto& node : chain) {
        if (!contains(previous, node))
            deliver(node.get(), &HoverReceiver::onPointerEnter, event);
    }
}

bool Pointer::hasLeftPressPoint() const
{
    if (event.aim.screenPosition)
        return Finger::exceedsSlop(event.position() - event.pressPosition());
    const float cosine = glm::dot(normalized(event.aim.ray.direction), normalized(event.pressAim.ray.direction));
    // The cosine falls as the angle grows: at 3 degrees it is about 0.9986, below the 0.9994 of 2
    // degrees, so the ray has left.
    return cosine < std::cos(glm::radians(rayDragDegrees));
}

void Pointer::beginDrag()
{
    event.isDragging = true;
    // The finger is turning the view, which keeps the thing it pressed beneath it: that is no click.
    if (event.aim.screenPosition && pressHit.kind != PointerHit::Kind::screenGraphic)
        mayClick = false;

    dragged = send(pressHit.node.get(), &DragReceiver::onBeginDrag, event);
    // When another node takes the drag, such as a list around a button, the button gets its
    // onPointerUp now and is forgotten, so release() cannot click it. A node that takes both keeps
    // its press.
    if (dragged && dragged != pressed)
        deliver(std::exchange(pressed, nullptr).get(), &PressReceiver::onPointerUp, event);
}

} // namespace Kesto
