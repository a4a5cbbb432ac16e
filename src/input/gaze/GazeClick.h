#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Kesto {

class RayPointer;
class Reticle;

/// Layers for a node that widens the reticle and is never clicked by a dwell.
namespace Layer {
inline constexpr std::string_view noFuze = "NoFuze";
inline constexpr std::string_view navigationSphere = "NavigationSphere";
} // namespace Layer

/// Clicks what the gaze rests on. Once the reticle on its node has widened and held still, a ring over it is used up;
/// then the target gets a down, and a moment later a click and an up. It is clicked once, until the gaze has left it.
class GazeClick final : public Component {
public:
    enum class RotationDirection { clockwise, counterclockwise };
    enum class RotationStart { top, bottom, right, left };

    /// Seconds that the reticle must have been steady for the countdown to start, and for its end to click.
    float delayBeforeRotation = 0.1f;
    float delayBeforeClick = 0.1f;
    float rotationDuration = 1;
    RotationDirection rotationDirection = RotationDirection::clockwise;
    RotationStart rotationStart = RotationStart::top;

    /// The ring takes the reticle's first colour, and that is dimmed to `backgroundAlpha`; when off, they take the two
    /// colours.
    bool useOriginalColor = true;
    float backgroundAlpha = 0.3f;
    Color fillColor = Color::white();
    Color backgroundColor = Color::white(0.5f);

private:
    enum class State { normal, spinning, finished, clicked };

    void awake() override;
    void update() override;
    void draw(DrawList&) override;
    void onDisable() override { reset(); }

    Node* findTarget() const;
    void countDown();
    Routine click(Handle<Node>);
    void reset();

    RayPointer* pointer = nullptr;
    Reticle* reticle = nullptr;
    Color originalColor;
    Handle<Node> target;
    State state = State::normal;
    float theSameFor = 0;
    /// How much of the ring is used up, from 0 to 1.
    float circleState = 0;
};

} // namespace Kesto
