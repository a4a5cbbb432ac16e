#pragma once

#include "recipe/Scene.h"
#include "tour/Campus.h"

#include <glm/mat3x3.hpp>

namespace Kesto::Sample {

/// Adds shapes to a list of faces, in a frame of its own. A copy adds to the same list.
class Builder {
public:
    /// Radius and height.
    using Profile = std::vector<glm::vec2>;

    explicit Builder(std::vector<Face>& faces)
        : faces(&faces)
    {
    }

    /// A frame at `place`, turned right by `yaw` radians.
    Builder at(Vec place, float yaw = 0) const;
    Builder pitched(float angle) const;
    Builder rolled(float angle) const;
    Builder scaled(Vec factors) const;

    void add(Face) const;
    void triangle(Vec a, Vec b, Vec c, Paint) const;
    void quad(Vec a, Vec b, Vec c, Vec d, Paint) const;
    void box(Vec low, Vec high, Paint) const;
    /// A box that stands on the frame's vertical axis.
    void block(float width, float depth, float bottom, float top, Paint) const;
    void slab(const Campus::Plot&, float margin, float bottom, float top, Paint) const;
    /// Turns a profile round the vertical axis. Its bends are smoothed where they are gentle.
    void lathe(const Profile&, Paint, int sides = 24) const;
    void lathe(const Profile&, int sides, const std::function<Paint(int side, int ring)>&) const;
    void ball(Vec centre, float radius, Paint, int sides = 12) const;
    void rod(Vec from, Vec to, float radius, Paint paint) const { rod(from, to, radius, radius, paint); }
    void rod(Vec from, Vec to, float fromRadius, float toRadius, Paint, int sides = 8) const;
    /// A flat ring round the vertical axis.
    void band(float radius, float thickness, float height, Paint) const;

    /// A quarter circle from the rim up to the pole.
    static Profile dome(float radius, float height, float base);

private:
    Builder transformed(const glm::mat3&) const;

    std::vector<Face>* faces;
    Vec origin{0};
    glm::mat3 axes{1};
    glm::mat3 normalAxes{1};
};

} // namespace Kesto::Sample
