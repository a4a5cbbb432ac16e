#include "input/gaze/GazeClick.h"

#include "engine/events/Dispatch.h"
#include "engine/render/DrawList.h"
#include "input/gaze/RayPointer.h"
#include "input/gaze/Reticle.h"

#include <algorithm>

namespace Kesto {

namespace {

constexpr float pressSeconds = 0.1f;

bool isExempt(const Node& node)
{
    return node.layer == Layer::noFuze || node.layer == Layer::navigationSphere;
}

} // namespace

void GazeClick::awake()
{
    pointer = node().get<RayPointer>();
    reticle = node().get<Reticle>();
    originalColor = reticle->color();
}

// The node that takes the press rather than the one hit, so that a gaze may wander from a button's icon to its face.
Node* GazeClick::findTarget() const
{
    Node* hit = pointer->pointer().hit().node.get();
    Node* receiver = reticle->isOverInteractive() ? findReceiver<PressReceiver>(hit) : nullptr;
    return receiver && !isExempt(*hit) && !isExempt(*receiver) ? receiver : nullptr;
}

void GazeClick::update()
{
    Node* found = findTarget();
    if (std::exchange(target, found) != found || !found || !reticle->isSteady())
        return reset();

    theSameFor += engine().time.delta;
    if (state == State::normal && theSameFor > delayBeforeRotation) {
        state = State::spinning;
    } else if (state == State::spinning) {
        countDown();
    } else if (state == State::finished && theSameFor >= delayBeforeClick) {
        state = State::clicked;
        // Not a routine of the node's: a press that has begun ends, even if the reticle goes meanwhile.
        Kesto::startRoutine(*this, click(target));
    }
}

void GazeClick::countDown()
{
    reticle->colorOverride = useOriginalColor ? originalColor.withAlpha(backgroundAlpha) : backgroundColor;
    circleState = std::min(circleState + engine().time.delta / rotationDuration, 1.0f);
    if (circleState == 1)
        state = State::finished;
}

Routine GazeClick::click(Handle<Node> pressed)
{
    const PointerEvent& event = pointer->pointer().currentEvent();
    deliver(pressed.get(), &PressReceiver::onPointerDown, event);
    co_await realSeconds(pressSeconds);
    if (isLive() && target == pressed)
        deliver(pressed.get(), &PressReceiver::onPointerClick, event);
    deliver(pressed.get(), &PressReceiver::onPointerUp, event);
}

void GazeClick::reset()
{
    reticle->colorOverride.reset();
    state = State::normal;
    theSameFor = 0;
    circleState = 0;
}

void GazeClick::draw(DrawList& list)
{
    if (state != State::spinning || !reticle->isShown)
        return;
    constexpr float startRoll[] = {0, 180, 270, 90};
    Quad ring = reticle->ring();
    ring.transform *= composeTransform({}, fromEuler({0, 0, startRoll[std::size_t(rotationStart)]}), Vec3(1));
    ring.color = useOriginalColor ? originalColor : fillColor;
    // What is left of the ring runs the other way from the start.
    ring.fill = {Fill::Method::radial, 1 - circleState, rotationDirection == RotationDirection::counterclockwise};
    list.openWorldLayer(ring.transform[3], {Depth::overCover, 1});
    list.add(ring);
}

} // namespace Kesto
