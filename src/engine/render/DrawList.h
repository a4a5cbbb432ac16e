#pragma once

#include "engine/Math.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Quad.h"
#include "engine/render/Viewpoint.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Kesto {

class Mesh;

/// Everything that one frame shows. It borrows the meshes, materials and textures it is given, so it can be drawn only
/// until the scene next changes; it can be compared for ever, and two equal lists make the same picture. What is
/// transparent, empty or out of sight is dropped as it is added.
class DrawList {
public:
    static constexpr int noClip = -1;

    struct MeshDraw {
        const Mesh* mesh;
        const Material* material;
        Mat4 transform;

        bool operator==(const MeshDraw&) const = default;
    };

    struct QuadDraw {
        Quad quad;
        int clip; ///< the innermost

        bool operator==(const QuadDraw&) const = default;
    };

    struct NestedClip {
        Clip clip;
        int parent;

        bool operator==(const NestedClip&) const = default;
    };

    /// What is sorted as one: a mesh, or a canvas's quads in the order in which they were added.
    struct Layer {
        enum class Kind : std::uint8_t { mesh, worldQuads, screenQuads };

        Kind kind;
        DrawOrder order;
        float distance;
        std::size_t sequence;
        std::size_t first;
        std::size_t count;

        bool operator==(const Layer&) const = default;
    };

    /// Empties the list and keeps its memory.
    void begin(const Viewpoint&);
    /// Sorts the layers from back to front.
    void finish();

    void add(const Mesh&, const Material&, const Mat4& localToWorld, DrawOrder);

    /// The quads that follow are in pixels from the screen's bottom left; in stereo they span both eyes.
    void openScreenLayer(DrawOrder = {Depth::screen});
    /// The quads that follow are in the world, and are sorted together as one thing at `position`.
    void openWorldLayer(Vec3 position, DrawOrder = {Depth::world});
    void add(const Quad&);
    void pushClip(const Clip&);
    void popClip();

    const Viewpoint& viewpoint() const { return view; }
    const std::vector<Layer>& layers() const { return layerList; }
    const MeshDraw& meshOf(const Layer& layer) const { return meshes[layer.first]; }
    std::span<const QuadDraw> quadsOf(const Layer& layer) const { return {quads.data() + layer.first, layer.count}; }
    const NestedClip& clip(int index) const { return clips[static_cast<std::size_t>(index)]; }

    bool operator==(const DrawList&) const = default;

private:
    void openLayer(Layer::Kind, DrawOrder, float distance);
    bool isInSight(const Mat4& localToWorld, Vec3 center, Vec3 size) const;
    void remember(const Texture*);
    void remember(const Material*);

    Viewpoint view;
    std::vector<Layer> layerList;
    std::vector<MeshDraw> meshes;
    std::vector<QuadDraw> quads;
    std::vector<NestedClip> clips;
    std::size_t currentLayer = 0;
    int currentClip = noClip;

    // The state of what is borrowed, so that comparing never follows a pointer.
    std::vector<std::uint64_t> revisions;
    std::vector<Vec4> materialValues;
    std::string materialNames;
};

} // namespace Kesto
