/*
 * Finds nodes by name, works out where they are on the screen and whether a finger there would
 * reach them, and turns gestures into window events. A lookup goes from `nodesCalled` to
 * `whyInvisible` and `whyUnreachable`, which return a reason rather than a bool so that `locate`
 * can put it in its exception. The basic gestures send one event and play a frame to have it
 * taken; `tap`, `drag` and `key` are put together from them. `fingers` keeps the last place of
 * each finger that is down, so a press must come before a move or a release.
 */
#include "support/Harness.h"

#include "engine/RectTransform.h"
#include "engine/events/Dispatch.h"
#include "engine/events/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ports/Window.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Kesto::Testing {

namespace {

// Matches from the right. For "Options/Close", a node named "Close" cuts off "/Close" and asks
// whether any ancestor answers to "Options", so levels in between may be left out of the name.
bool answersTo(const Node& node, std::string_view name)
{
    if (name == node.name)
        return true;
    if (!name.ends_with("/" + node.name))
        return false;
    name.remove_suffix(node.name.size() + 1);
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (answersTo(*ancestor, name))
            return true;
    }
    return false;
}

// Goes depth first, a parent ahead of its children. `parent` itself is not a candidate.
std::vector<Node*> nodesCalled(std::string_view name, const Node& parent)
{
    std::vector<Node*> found;
    for (const auto& child : parent.children()) {
        if (answersTo(*child, name))
            found.push_back(child.get());
        std::ranges::copy(nodesCalled(name, *child), std::back_inserter(found));
    }
    return found;
}

// A sphere collider goes before a mesh collider, and that before the rect. A node with none of
// them is judged by its own origin.
std::optional<Vec2> middleOf(const Node& node)
{
    if (const auto* sphere = node.get<SphereCollider>())
        return screenPosition(node, sphere->center);
    if (const auto* collider = node.get<MeshCollider>(); collider && collider->mesh)
        return screenPosition(node, collider->mesh->bounds().center());
    return screenPosition(node, {node.hasRect() ? node.rect().bounds().center() : Vec2(0), 0});
}

std::optional<std::string> whyInvisible(const Node& node)
{
    if (!node.isActiveInHierarchy())
        return "it is inactive";
    if (GroupState::of(node).alpha <= 0)
        return "its canvas group is transparent";
    // The first two columns of the matrix are the node's x and y axes in the world. Depth is not
    // looked at, so a node flattened along z still counts as visible.
    if (Vec3(node.worldTransform()[0]) == Vec3(0) || Vec3(node.worldTransform()[1]) == Vec3(0))
        return "it is scaled to nothing";
    const auto middle = middleOf(node);
    if (!middle || !Rect{{0, 0}, engine().ports.window->screenSize()}.contains(*middle))
        return "it is off the screen";
    return std::nullopt;
}

std::optional<std::string> whyUnreachable(Node& node)
{
    // This also rules out a node without a middle, so `middleOf` can be dereferenced below, and in
    // the callers once no reason has come back.
    if (auto reason = whyInvisible(node))
        return reason;
    Node* hit = pick(Aim::atScreen(*middleOf(node)), engine().input().touch.raycasters).node.get();
    if (!hit)
        return "nothing catches a finger there";

    // A label is reached through the button that it is on.
    const Node* receiver = findReceiver<PressReceiver>(hit);
    // A hit on a descendant counts too. The test for null keeps two nodes that both lack a
    // receiver from passing as a match.
    if (hit->isWithin(node) || (receiver && receiver == findReceiver<PressReceiver>(&node)))
        return std::nullopt;
    return "a finger there hits " + hit->path();
}

} // namespace

Node& Harness::widget(std::string_view name)
{
    const auto candidates = nodesCalled(name, root());
    if (candidates.empty())
        throw std::runtime_error("No node is called " + std::string(name));
    // False sorts before true and the tuple compares from the left, so reachable wins over
    // visible, and visible over merely active. On a tie the first in tree order is taken.
    return **std::ranges::min_element(candidates, {}, [](Node* node) {
        return std::tuple(bool(whyUnreachable(*node)), bool(whyInvisible(*node)), !node->isActiveInHierarchy());
    });
}

bool Harness::isVisible(std::string_view name)
{
    return std::ranges::any_of(nodesCalled(name, root()), [](Node* node) { return !whyInvisible(*node); });
}

bool Harness::canTap(std::string_view name)
{
    return std::ranges::any_of(nodesCalled(name, root()), [](Node* node) { return !whyUnreachable(*node); });
}

Vec2 Harness::locate(Node& node)
{
    if (const auto reason = whyUnreachable(node))
        throw std::runtime_error("Cannot reach " + node.path() + ": " + *reason);
    return *middleOf(node);
}

std::vector<Vec2> Harness::pressablePlaces()
{
    std::vector<Vec2> places;
    const auto visit = [&](const auto& self, Node& node) -> void {
        if (!node.isActiveInHierarchy())
            return;
        const bool presses = std::ranges::any_of(node.components(), [](const auto& component) {
            return component->isLive() && dynamic_cast<const PressReceiver*>(component.get());
        });
        if (presses && !whyUnreachable(node))
            places.push_back(*middleOf(node));
        for (const auto& child : node.children())
            self(self, *child);
    };
    visit(visit, root());
    return places;
}

void Harness::tap(Vec2 screenPoint)
{
    press(screenPoint);
    release();
}

void Harness::press(Vec2 screenPoint, int finger)
{
    fingers[finger] = screenPoint;
    display.send(FingerEvent{FingerEvent::Phase::down, finger, screenPoint});
    frames();
}

void Harness::moveFinger(Vec2 screenPoint, int finger)
{
    fingers.at(finger) = screenPoint;
    display.send(FingerEvent{FingerEvent::Phase::moved, finger, screenPoint});
    frames();
}

void Harness::release(int finger)
{
    // The finger lifts where it last was; `at` throws for one that is not down.
    display.send(FingerEvent{FingerEvent::Phase::up, finger, fingers.at(finger)});
    fingers.erase(finger);
    frames();
}

void Harness::drag(Vec2 from, Vec2 to, double seconds, double restSeconds)
{
    press(from);
    // One move a frame, and at least one, so that even a drag of no length in time arrives: 0.25
    // seconds gives 15 moves, the last exactly on `to`.
    const int steps = std::max(1, int(std::lround(seconds / frameSeconds)));
    for (int step = 1; step <= steps; ++step)
        moveFinger(glm::mix(from, to, float(step) / float(steps)));
    play(restSeconds);
    release();
}

void Harness::wheel(Vec2 screenPoint, float stepsAway)
{
    display.send(WheelEvent{screenPoint, {0, stepsAway}});
    frames();
}

void Harness::key(Key key)
{
    holdKey(key);
    releaseKey(key);
}

void Harness::holdKey(Key key)
{
    display.send(KeyEvent{key, true});
    frames();
}

void Harness::releaseKey(Key key)
{
    display.send(KeyEvent{key, false});
    frames();
}

void Harness::type(const std::string& text)
{
    if (!display.isTextInputActive)
        throw std::runtime_error("Nothing has the keyboard");
    display.send(TextEvent{text});
    frames();
}

} // namespace Kesto::Testing
