#pragma once

#include "engine/render/DrawList.h"
#include "host/graphics/Surface.h"

#include <vector>

namespace Kesto::Host {

/// The inputs of Shaders/Stages/Quad.vert.
struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
    Vec4 offsets;
    Vec4 shape;
    Vec4 clipShape;
    Vec2 band;
};

/// Turns quads into triangles. Straight clips and the horizontal fill cut the triangles themselves, so that what they
/// hide costs nothing; only curves are left to the shader.
class QuadTessellator {
public:
    /// Appends to `vertices` (nothing, when all is clipped), and returns the surface to draw them with.
    Surface add(const DrawList&, const DrawList::QuadDraw&, bool isOnScreen);

    std::vector<QuadVertex> vertices;

private:
    void cutToClip(const Mat4& quadToClip, const Rect&);
    /// Keeps the part of the outline where dot(line, (x, y, 1)) is not negative.
    void cut(Vec3 line);

    /// A convex polygon in the quad's own space.
    std::vector<Vec2> outline;
    std::vector<Vec2> uncut;
};

} // namespace Kesto::Host
