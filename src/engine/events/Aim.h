#pragma once

#include "engine/Math.h"
#include "engine/Owner.h"

#include <optional>

namespace Kesto {

class Node;

/// Where a pointer points. Every pointer is a ray into the world; a finger also has a place on the screen, and only
/// with that can it reach the screen's canvases.
struct Aim {
    /// Through the main camera. Without one the ray has no direction, and hits nothing.
    static Aim atScreen(Vec2 pixels);

    Ray ray;
    std::optional<Vec2> screenPosition;
};

/// What a pointer is over. With no node it stands for nothing.
struct PointerHit {
    enum class Kind : std::uint8_t { screenGraphic, worldGraphic, collider };

    Handle<Node> node;
    Kind kind = Kind::collider;
    /// Along the ray; zero on the screen.
    float distance = 0;

    explicit operator bool() const { return bool(node); }
    bool isOnScreenCanvas() const { return node && kind == Kind::screenGraphic; }
};

/// What a pointer can hit. Each covers those after it, whatever their distances.
struct Raycasters {
    bool screenGraphics = true;
    bool worldGraphics = true;
    bool physics = true;
};

PointerHit pick(const Aim&, Raycasters = {});

} // namespace Kesto
