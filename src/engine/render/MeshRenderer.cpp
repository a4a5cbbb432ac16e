/*
 * Hands its mesh, material and order to the draw list under the node's world transform; without a
 * mesh it draws nothing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/Node.h"
#include "engine/render/DrawList.h"

namespace Kesto {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, Material material, DrawOrder order)
    : mesh(std::move(mesh))
    , material(std::move(material))
    , order(order)
{
}

MeshRenderer& MeshRenderer::addPanorama(Node& node)
{
    // The sphere can be shared with other panoramas, but the material is this renderer's own.
    return node.add<MeshRenderer>(Mesh::panoramaSphere(), Material::panorama(), DrawOrder{Depth::panorama});
}

void MeshRenderer::draw(DrawList& list)
{
    if (mesh)
        list.add(*mesh, material, node().worldTransform(), order);
}

} // namespace Kesto
