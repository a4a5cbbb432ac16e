/*
 * Keeps vertex and index buffers for each mesh, and fills them again only when its revision has
 * changed.
 */
#include "host/graphics/MeshStore.h"

namespace Kesto::Host {

void MeshStore::bind(const Mesh& mesh)
{
    Copy& copy = copies.of(mesh);
    glBindVertexArray(copy.layout);
    // The vertex array remembers its index buffer and attributes, so binding it is enough for an
    // unchanged mesh.
    if (std::exchange(copy.revision, mesh.revision()) == mesh.revision())
        return;
    fillBuffer(GL_ARRAY_BUFFER, copy.vertices, mesh.vertices(), GL_STATIC_DRAW);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.triangles(), GL_STATIC_DRAW);
    describeVertices<Vertex, 3, 2, 3, 4>();
}

void MeshStore::sweep()
{
    copies.sweep([](Copy&) {});
}

} // namespace Kesto::Host
