#pragma once

#include "engine/render/Mesh.h"
#include "host/graphics/DeviceCopies.h"
#include "host/graphics/GlObject.h"

namespace Kesto::Host {

/// The meshes on the device.
class MeshStore {
public:
    /// Brings the device's copy up to date, and binds it for `glDrawElements`.
    void bind(const Mesh&);
    void sweep();

private:
    struct Copy {
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
        std::uint64_t revision = 0;
    };

    DeviceCopies<Copy> copies;
};

} // namespace Kesto::Host
