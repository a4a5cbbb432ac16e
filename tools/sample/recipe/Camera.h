#pragma once

#include "recipe/Scene.h"
#include "tour/Shots.h"

namespace Kesto::Sample {

/// Maps a shot's pixels, counted from the top left, to rays and back.
class Camera {
public:
    Camera(const Shot&, int width);

    Ray rayThrough(glm::vec2 pixel) const;
    /// None for a point behind a flat shot.
    std::optional<glm::vec2> pixelOf(Vec point) const;
    /// A sphere's rows shrink towards its poles, and deserve fewer rays there.
    float weightOfRow(int row) const;
    size_t indexOf(int column, int row) const { return size_t(row) * size_t(width) + size_t(column); }
    size_t pixelCount() const { return indexOf(0, height); }

    const Shot& shot;
    const int width;
    const int height;
    const float pixelAngle;

private:
    std::array<Vec, 3> axes;
};

} // namespace Kesto::Sample
