/*
 * Turns a draw list into batches and draws them with OpenGL. `paint` first walks the layers: a
 * mesh becomes a batch of its own, while quads join an earlier batch where the order of drawing
 * allows it. `orderVertices` then lays the quads out batch by batch for a single upload. If a
 * surface shows the blurred backdrop, the scene is first painted small and blurred. The same
 * batches are then painted into the framebuffer, the world's once for each eye and the screen's
 * once.
 */
#include "host/graphics/Painter.h"

#include "engine/render/Material.h"

#include <glm/ext/quaternion_common.hpp>

#include <algorithm>

namespace Kesto::Host {

namespace {

constexpr float nearPlane = 0.05f;

// Maps 0 to the screen's size onto -1 to 1: on a width of 1920, x = 960 lands at 0. The depth is
// always 0.
Mat4 screenProjection(Vec2 size)
{
    return {Vec4(2 / size.x, 0, 0, 0), Vec4(0, 2 / size.y, 0, 0), Vec4(0), Vec4(-1, -1, 0, 1)};
}

/// It has no far plane.
Mat4 eyeProjection(const Viewpoint& view, Vec3 eyePosition)
{
    const Vec2 scale = 1.0f / view.halfExtent();
    // The forward distance becomes w. A point at the near plane gets the depth -1, and one
    // infinitely far away gets 0, so nothing is cut off for being distant.
    const Mat4 perspective(Vec4(scale.x, 0, 0, 0), Vec4(0, scale.y, 0, 0), Vec4(0, 0, 0, 1), Vec4(0, 0, -nearPlane, 0));
    const Quat unturn = glm::conjugate(view.rotation);
    return perspective * composeTransform(unturn * -eyePosition, unturn, Vec3(1));
}

void setViewport(Rect area)
{
    // The width is the difference of the truncated edges, so neighbouring views meet without a
    // gap. An area 1001 wide gives two eyes 500 and 501 pixels.
    glViewport(int(area.min.x), int(area.min.y), int(area.max.x) - int(area.min.x), int(area.height()));
}

void setEnabled(GLenum capability, bool isEnabled)
{
    (isEnabled ? glEnable : glDisable)(capability);
}

} // namespace

Painter::Painter()
{
    glBindVertexArray(quadLayout);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
    // The vertex array remembers the buffer along with the attributes. `paint` replaces only the
    // buffer's contents, so this is needed just once.
    describeVertices<QuadVertex, 3, 2, 4, 4, 4, 4, 2>();
    // Alpha has factors of its own, so that drawing over an opaque pixel leaves it opaque: a + 1 *
    // (1 - a) = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

void Painter::paint(const DrawList& list, GLuint framebuffer, Rect area)
{
    textures.sweep();
    meshes.sweep();
    batches.clear();
    pieces.clear();
    quads.vertices.clear();
    const Viewpoint& view = list.viewpoint();
    worldToDevice.clear();
    for (int eye = 0; eye < view.eyeCount(); ++eye)
        worldToDevice.push_back(eyeProjection(view, view.eyePosition(eye)));
    screenToDevice = screenProjection(view.screenSize);
    // One pixel in device coordinates, which span 2 from edge to edge.
    pixelSize = 2.0f / view.eyeSize();
    for (const auto& layer : list.layers()) {
        if (layer.kind == DrawList::Layer::Kind::mesh)
            addMesh(list.meshOf(layer), layer.order.depth);
        else
            addQuads(list, layer);
    }
    orderVertices();
    // Filled once, before any painting, as the backdrop and the final picture draw from the same
    // vertices.
    fillBuffer(GL_ARRAY_BUFFER, quadBuffer, orderedVertices, GL_STREAM_DRAW);

    // Hidden ones too: behind the fade cover is the best time for a slow upload.
    for (const Batch& batch : batches) {
        if (batch.surface.texture)
            textures.upload(*batch.surface.texture);
    }
    if (std::ranges::any_of(batches, [](const Batch& batch) { return batch.surface.showsBlurredBackdrop; }))
        blurBackdrop(list.viewpoint());
    paintBatches(batches, list.viewpoint(), framebuffer, area);
}

void Painter::addMesh(const DrawList::MeshDraw& draw, Depth depth)
{
    const Texture* texture = draw.material->mainTexture.get();
    const bool isPanorama = depth == Depth::panorama;
    // An empty texture counts as none. A panorama on a sphere surrounds the eye and covers the
    // whole view, so what was drawn before it need not be painted.
    const Surface surface{
        .features = {.isMesh = true},
        .material = draw.material,
        .texture = texture && !texture->isEmpty() ? texture : nullptr,
        .sampling = {.isMinified = !isPanorama, .wrapsAround = draw.mesh->isSphere()},
        .hidesAll = isPanorama && draw.mesh->isSphere(),
    };
    batches.push_back({.surface = surface, .depth = depth, .mesh = &draw});
}

void Painter::addQuads(const DrawList& list, const DrawList::Layer& layer)
{
    const bool isOnScreen = layer.kind == DrawList::Layer::Kind::screenQuads;
    for (const auto& draw : list.quadsOf(layer)) {
        const std::size_t firstVertex = quads.vertices.size();
        const Surface surface = quads.add(list, draw, isOnScreen);
        const std::size_t vertexCount = quads.vertices.size() - firstVertex;
        // A quad that yields no vertices must not open a batch.
        if (vertexCount == 0)
            continue;
        const Rect reach = reachOf({quads.vertices.data() + firstVertex, vertexCount}, isOnScreen);
        const std::size_t index = batchFor(surface, layer.order.depth, isOnScreen, reach);
        Batch& batch = batches[index];
        batch.vertexCount += vertexCount;
        batch.reach = {glm::min(batch.reach.min, reach.min), glm::max(batch.reach.max, reach.max)};
        pieces.push_back({index, firstVertex, vertexCount});
    }
}

// The bounds of the vertices in device coordinates. Those in the world are taken over all eyes
// together, because a batch is drawn in the same order for each of them.
Rect Painter::reachOf(std::span<const QuadVertex> vertices, bool isOnScreen) const
{
    Rect reach = nowhere;
    for (const Mat4& toDevice : isOnScreen ? std::span(&screenToDevice, 1) : std::span(worldToDevice)) {
        for (const QuadVertex& vertex : vertices) {
            const Vec4 clipped = toDevice * Vec4(vertex.position, 1);
            // Behind the eye it could be anywhere once the device has cut it.
            if (!(clipped.w > 0))
                return {Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};
            const Vec2 device = Vec2(clipped) / clipped.w;
            reach = {glm::min(reach.min, device), glm::max(reach.max, device)};
        }
    }
    // A pixel is added on every side, so that quads which merely touch count as overlapping.
    return {reach.min - pixelSize, reach.max + pixelSize};
}

/// Each call to the device costs more than the pixels of a small quad, so a quad joins the latest batch of its surface
/// if nothing drawn after that batch overlaps it: what does not overlap may be drawn in any order.
std::size_t Painter::batchFor(const Surface& surface, Depth depth, bool isOnScreen, const Rect& reach)
{
    // Enough to reach past a hotspot's or a button's layers to the one before; more would only cost time.
    constexpr std::size_t lookBack = 16;
    // With 20 batches, this visits 19 down to 4.
    for (std::size_t i = batches.size(); i-- > 0 && batches.size() - i <= lookBack;) {
        const Batch& batch = batches[i];
        // Nothing moves past a mesh, or past a change of depth or of space, so the order across
        // these borders stays as it was in the list.
        if (batch.mesh || batch.depth != depth || batch.isOnScreen != isOnScreen)
            break;
        // This is tested before the overlap, because pieces within a batch keep their order and
        // may overlap each other. For quads of surfaces A, B and A, the last joins the first
        // unless it overlaps B.
        if (batch.surface == surface)
            return i;
        const bool overlaps = batch.reach.min.x < reach.max.x && reach.min.x < batch.reach.max.x
            && batch.reach.min.y < reach.max.y && reach.min.y < batch.reach.max.y;
        if (overlaps)
            break;
    }
    batches.push_back({.surface = surface, .depth = depth, .isOnScreen = isOnScreen});
    return batches.size() - 1;
}

/// Lays each batch's pieces side by side, in the order in which they were added.
void Painter::orderVertices()
{
    std::size_t next = 0;
    for (Batch& batch : batches) {
        batch.firstVertex = next;
        next += batch.vertexCount;
    }
    orderedVertices.resize(next);
    // The counts are set to zero and then serve as write positions, ending at their old values. If
    // the first batch has pieces of 6 and 6 vertices and the second has 6, the batches start at 0
    // and 12, and the first batch's second piece goes to 6.
    for (Batch& batch : batches)
        batch.vertexCount = 0;
    for (const Piece& piece : pieces) {
        Batch& batch = batches[piece.batch];
        const auto from = quads.vertices.begin() + std::ptrdiff_t(piece.firstVertex);
        std::copy(from, from + std::ptrdiff_t(piece.vertexCount),
            orderedVertices.begin() + std::ptrdiff_t(batch.firstVertex + batch.vertexCount));
        batch.vertexCount += piece.vertexCount;
    }
}

void Painter::blurBackdrop(const Viewpoint& view)
{
    // The blur's program and targets are made only when a surface first needs them.
    if (!blur)
        blur.emplace();
    const RenderTarget& target = blur->sceneTarget(view.screenSize);
    // The backdrop holds the batches before the first one at the screen's depth, or all of them if
    // there is none.
    const auto sceneEnd = std::ranges::find(batches, Depth::screen, &Batch::depth);
    paintBatches({batches.begin(), sceneEnd}, view, target.framebuffer(), {{0, 0}, target.size()});
    backdrop = blur->blur(textures);
}

void Painter::paintBatches(std::span<const Batch> all, const Viewpoint& view, GLuint framebuffer, Rect area)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Clearing ignores the viewport, so what lies outside `area` turns black as well.
    glClear(GL_COLOR_BUFFER_BIT);
    std::size_t firstVisible = 0;
    // Finds the last batch that hides all, and painting starts there. Without one it starts at the
    // first batch.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].surface.hidesAll)
            firstVisible = i;
    }
    for (const Batch& batch : all.subspan(firstVisible))
        paintBatch(batch, view, area);
}

void Painter::paintBatch(const Batch& batch, const Viewpoint& view, Rect area)
{
    const Program& program = surfaces.bind(batch.surface, backdrop);
    const Mesh* mesh = batch.mesh ? batch.mesh->mesh : nullptr;
    setEnabled(GL_BLEND, !batch.surface.hidesAll);
    // The far side of an ordinary sphere is left out, or it would be blended into the near side. A
    // panorama is seen from within and keeps all its faces.
    setEnabled(GL_CULL_FACE, mesh && mesh->isSphere() && batch.depth != Depth::panorama);
    if (mesh)
        meshes.bind(*mesh);
    else
        glBindVertexArray(quadLayout);

    // Eyes share the area side by side: with two of them and a width of 2000, the second starts at
    // 1000. A screen batch covers the whole area once.
    const int eyeCount = batch.isOnScreen ? 1 : view.eyeCount();
    const Vec2 eyeSize(area.width() / float(eyeCount), area.height());
    const Mat4 localToWorld = mesh ? batch.mesh->transform : Mat4(1);
    program.set("localToWorld", localToWorld);
    for (int eye = 0; eye < eyeCount; ++eye) {
        const Vec2 corner = area.min + Vec2(eyeSize.x * float(eye), 0);
        setViewport({corner, corner + eyeSize});
        // Both eyes sit at the centre of what lies at infinity.
        const Vec3 eyePosition = batch.depth == Depth::panorama ? Vec3(localToWorld[3]) : view.eyePosition(eye);
        // For a panorama the position is the mesh's own origin, the translation in its transform,
        // so moving the eye does not shift the picture.
        program.set("eyePosition", eyePosition);
        program.set("projection",
            batch.isOnScreen ? screenProjection(view.screenSize) : eyeProjection(view, eyePosition) * localToWorld);
        if (mesh)
            glDrawElements(GL_TRIANGLES, GLsizei(mesh->triangles().size()), GL_UNSIGNED_INT, nullptr);
        else
            glDrawArrays(GL_TRIANGLES, GLint(batch.firstVertex), GLsizei(batch.vertexCount));
    }
}

} // namespace Kesto::Host
