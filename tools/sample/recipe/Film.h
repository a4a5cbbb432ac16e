#pragma once

#include "recipe/Still.h"

namespace Kesto::Sample {

/// A shot through time. The camera never moves, so a frame is the still with its water stirred and only the moving
/// things traced over it.
class Film {
public:
    Film(const World&, const Camera&, float effort);

    /// Several threads may draw at once.
    void draw(float time, Picture& frame) const;

private:
    struct WaterPixel {
        uint32_t index;
        glm::vec2 phases;
        float sway; ///< In pixels.
    };

    std::vector<uint8_t> tilesTouchedBy(const Scene& moving, bool mirrored) const;
    void overlay(const Scene& moving, bool mirrored, Picture&) const;
    void stirWater(float time, Picture&) const;

    const Camera& camera;
    Still still;
    std::vector<WaterPixel> water;
};

} // namespace Kesto::Sample
