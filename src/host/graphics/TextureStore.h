#pragma once

#include "engine/render/Texture.h"
#include "host/graphics/DeviceCopies.h"
#include "host/graphics/GlObject.h"

#include <deque>

namespace Kesto::Host {

struct Sampling {
    bool isMinified = false;
    bool wrapsAround = false; ///< the left edge continues the right one

    bool operator==(const Sampling&) const = default;
};

/// The textures on the device. Filling fresh memory costs fifty times what overwriting does, so the storage of large
/// textures that have gone is kept for the next of the same size. Storage for panoramas comes in a pair, for the one
/// that is shown and the one before it, so that moving between them never waits for memory.
class TextureStore {
public:
    TextureStore();

    /// Brings the device's copy up to date.
    void upload(const Texture&);
    /// Binds its planes, at most `planeLimit` of them, to the units from `firstUnit` on.
    void bind(const Texture&, Sampling, GLuint firstUnit, std::size_t planeLimit);
    void bind(GLuint name, Sampling, GLuint unit) const;
    void sweep();

private:
    struct Shape {
        int width;
        int height;
        int bytesPerPixel;

        int bytes() const { return width * height * bytesPerPixel; }
        bool isLargePanorama() const { return width >= 4096 && width == 2 * height && bytesPerPixel == 4; }
        bool operator==(const Shape&) const = default;
    };

    struct Plane {
        GlTexture name;
        Shape shape;
    };

    struct Copy {
        std::vector<Plane> planes;
        std::uint64_t revision = 0;
        bool hasMipmaps = false;
    };

    static Plane makePlane(Shape);
    Plane takePlane(Shape);
    Plane takePanoramaPlane(Shape);
    void keepPlanes(Copy&);

    std::array<GlSampler, 4> samplers;
    std::deque<Plane> spares;
    std::vector<Plane> sparePanoramas;
    std::size_t panoramasInUse = 0;
    DeviceCopies<Copy> copies;
};

} // namespace Kesto::Host
