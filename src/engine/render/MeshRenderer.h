#pragma once

#include "engine/Component.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Kesto {

/// Shows a mesh at its node, with a material of its own.
class MeshRenderer final : public Component {
public:
    explicit MeshRenderer(std::shared_ptr<Mesh> = {}, Material = Material(), DrawOrder = {});

    /// Adds the sphere that shows a 360-degree picture or video around the viewer.
    static MeshRenderer& addPanorama(Node&);

    std::shared_ptr<Mesh> mesh;
    Material material;
    DrawOrder order;

private:
    void draw(DrawList&) override;
};

} // namespace Kesto
