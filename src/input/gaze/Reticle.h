#pragma once

#include "bus/InputMessages.h"
#include "engine/Component.h"

namespace Kesto {

class LineRenderer;
class RayPointer;
struct Quad;

/// Tags for the node that a pointer hits.
namespace Tag {
/// The reticle does not widen over it, and a dwell does not click it.
inline constexpr std::string_view nonInteractive = "NonInteractive";
/// The same, and the reticle fades away.
inline constexpr std::string_view hideReticle = "HideReticle";
} // namespace Tag

/// Shows where the RayPointer on its node points: a dot that widens to a ring over whatever takes presses or drags, and
/// a beam to it from a hand. It lies at the distance of what is hit, so that both eyes see it on the same spot.
class Reticle final : public Component {
public:
    /// A beam is drawn when the pointer's ray node has an active descendant of this name, and starts there.
    static constexpr const char* beamOrigin = "Beam Origin";
    static constexpr int beamSortingOrder = 1000;

    /// Adds a child with a RayPointer and its reticle.
    static Reticle& addPointer(Node& parent, Node& rayNode);

    bool isShown = true;
    /// Drawn in place of its own colour while set; a hidden reticle stays hidden.
    std::optional<Color> colorOverride;

    void setReticleState(Notify::ReticleState);
    void appearAfter(float seconds);

    bool isOverInteractive() const { return overInteractive; }
    /// Neither widening nor narrowing.
    bool isSteady() const { return widening == (overInteractive ? 1 : 0); }
    Color color() const { return stateColor; }
    /// Its ring as it is now, in the world.
    Quad ring() const;

private:
    void awake() override;
    void start() override { setReticleState(Notify::ReticleState::normal); }
    void update() override;
    void draw(DrawList&) override;

    void followHit();
    void updateBeam();
    Vec3 position() const;

    RayPointer* pointer = nullptr;
    LineRenderer* beam = nullptr;
    Handle<Node> hovered;
    Color stateColor;
    bool overInteractive = false;
    /// From 0, a dot, to 1.
    float widening = 0;
};

} // namespace Kesto
