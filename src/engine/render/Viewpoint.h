#pragma once

#include "engine/Math.h"

namespace Kesto {

/// How a frame sees the world.
struct Viewpoint {
    Vec2 screenSize{1, 1}; ///< pixels
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60; ///< vertical, degrees
    bool isStereo = false;
    float eyeSeparation = 0;
    bool blursBackground = false;

    int eyeCount() const { return isStereo ? 2 : 1; }
    Vec2 eyeSize() const { return {screenSize.x / static_cast<float>(eyeCount()), screenSize.y}; }
    /// Eye 0 is the left one.
    Vec3 eyePosition(int eye) const;
    /// Half the width and height of an eye's view at distance 1.
    Vec2 halfExtent() const;
    Vec3 toViewSpace(Vec3 worldPoint) const;
    /// The world length that one pixel covers at that point.
    float pixelSizeAt(Vec3 worldPoint) const;

    bool operator==(const Viewpoint&) const = default;
};

} // namespace Kesto
