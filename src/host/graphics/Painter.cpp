#include "host/graphics/Painter.h"

#include "engine/render/Material.h"

#include <glm/ext/quaternion_common.hpp>

#include <algorithm>

namespace Kesto::Host {

namespace {

constexpr float nearPlane = 0.05f;

Mat4 screenProjection(Vec2 size)
{
    return {Vec4(2 / size.x, 0, 0, 0), Vec4(0, 2 / size.y, 0, 0), Vec4(0), Vec4(-1, -1, 0, 1)};
}

/// It has no far plane.
Mat4 eyeProjection(const Viewpoint& view, Vec3 eyePosition)
{
    const Vec2 scale = 1.0f / view.halfExtent();
    const Mat4 perspective(Vec4(scale.x, 0, 0, 0), Vec4(0, scale.y, 0, 0), Vec4(0, 0, 0, 1), Vec4(0, 0, -nearPlane, 0));
    const Quat unturn = glm::conjugate(view.rotation);
    return perspective * composeTransform(unturn * -eyePosition, unturn, Vec3(1));
}

void setViewport(Rect area)
{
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
    describeVertices<QuadVertex, 3, 2, 4, 4, 4, 4, 2>();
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
    quads.vertices.clear();
    for (const auto& layer : list.layers()) {
        if (layer.kind == DrawList::Layer::Kind::mesh)
            addMesh(list.meshOf(layer), layer.order.depth);
        else
            addQuads(list, layer);
    }
    fillBuffer(GL_ARRAY_BUFFER, quadBuffer, quads.vertices, GL_STREAM_DRAW);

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
    const std::size_t firstBatch = batches.size();
    for (const auto& draw : list.quadsOf(layer)) {
        const std::size_t firstVertex = quads.vertices.size();
        const Surface surface = quads.add(list, draw, isOnScreen);
        if (quads.vertices.size() == firstVertex)
            continue;
        if (batches.size() == firstBatch || batches.back().surface != surface)
            batches.push_back({surface, layer.order.depth, isOnScreen, nullptr, firstVertex});
        batches.back().vertexCount += quads.vertices.size() - firstVertex;
    }
}

void Painter::blurBackdrop(const Viewpoint& view)
{
    if (!blur)
        blur.emplace();
    const RenderTarget& target = blur->sceneTarget(view.screenSize);
    const auto sceneEnd = std::ranges::find(batches, Depth::screen, &Batch::depth);
    paintBatches({batches.begin(), sceneEnd}, view, target.framebuffer(), {{0, 0}, target.size()});
    backdrop = blur->blur(textures);
}

void Painter::paintBatches(std::span<const Batch> all, const Viewpoint& view, GLuint framebuffer, Rect area)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClear(GL_COLOR_BUFFER_BIT);
    std::size_t firstVisible = 0;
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
    setEnabled(GL_CULL_FACE, mesh && mesh->isSphere() && batch.depth != Depth::panorama);
    if (mesh)
        meshes.bind(*mesh);
    else
        glBindVertexArray(quadLayout);

    const int eyeCount = batch.isOnScreen ? 1 : view.eyeCount();
    const Vec2 eyeSize(area.width() / float(eyeCount), area.height());
    const Mat4 localToWorld = mesh ? batch.mesh->transform : Mat4(1);
    program.set("localToWorld", localToWorld);
    for (int eye = 0; eye < eyeCount; ++eye) {
        const Vec2 corner = area.min + Vec2(eyeSize.x * float(eye), 0);
        setViewport({corner, corner + eyeSize});
        // Both eyes sit at the centre of what lies at infinity.
        const Vec3 eyePosition = batch.depth == Depth::panorama ? Vec3(localToWorld[3]) : view.eyePosition(eye);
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
