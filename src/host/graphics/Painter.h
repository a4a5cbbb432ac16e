#pragma once

#include "host/graphics/BackdropBlur.h"
#include "host/graphics/MeshStore.h"
#include "host/graphics/QuadTessellator.h"
#include "host/graphics/SurfaceBinder.h"

#include <limits>

namespace Kesto::Host {

/// Draws draw lists with OpenGL ES 3, from back to front and with no depth buffer. Its context must be current for as
/// long as it is made, used or destroyed.
class Painter {
public:
    Painter();

    /// Paints the screen into `area` of the framebuffer, and black around it.
    void paint(const DrawList&, GLuint framebuffer, Rect area);

private:
    /// One call to the device for each eye: a mesh, or a run of quad vertices.
    struct Batch {
        Surface surface;
        Depth depth;
        bool isOnScreen = false;
        const DrawList::MeshDraw* mesh = nullptr;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        /// Where its quads may colour, in device coordinates of either eye, a pixel wider all round.
        Rect reach = nowhere;
    };

    /// Some of a batch's vertices, as the tessellator made them.
    struct Piece {
        std::size_t batch;
        std::size_t firstVertex;
        std::size_t vertexCount;
    };

    static constexpr Rect nowhere{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

    void addMesh(const DrawList::MeshDraw&, Depth);
    void addQuads(const DrawList&, const DrawList::Layer&);
    Rect reachOf(std::span<const QuadVertex>, bool isOnScreen) const;
    std::size_t batchFor(const Surface&, Depth, bool isOnScreen, const Rect& reach);
    void orderVertices();
    void blurBackdrop(const Viewpoint&);
    void paintBatches(std::span<const Batch>, const Viewpoint&, GLuint framebuffer, Rect area);
    void paintBatch(const Batch&, const Viewpoint&, Rect area);

    TextureStore textures;
    MeshStore meshes;
    SurfaceBinder surfaces{textures};
    QuadTessellator quads;
    GlVertexArray quadLayout;
    GlBuffer quadBuffer;
    /// This frame's projections from the world and from the screen, for each eye.
    std::vector<Mat4> worldToDevice;
    Mat4 screenToDevice{1};
    Vec2 pixelSize{0};
    std::vector<Piece> pieces;
    std::vector<QuadVertex> orderedVertices;
    std::optional<BackdropBlur> blur;
    GLuint backdrop = 0;
    std::vector<Batch> batches;
};

} // namespace Kesto::Host
