#pragma once

#include "host/graphics/TextureStore.h"

namespace Kesto {
class Material;
}

namespace Kesto::Host {

/// All that decides how a run of triangles is coloured. Neighbouring quads with equal surfaces are drawn as one.
struct Surface {
    /// Each compiles its own code into the shader, so that a draw pays only for what it uses.
    struct Features {
        bool isMesh = false;
        bool isShaped = false;
        bool hasRadialFill = false;
        bool hasRoundedClip = false;

        auto operator<=>(const Features&) const = default;
    };

    Features features;
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    Sampling sampling;
    bool showsBlurredBackdrop = false;
    /// Opaque, and over the whole screen: nothing before it needs drawing.
    bool hidesAll = false;

    bool operator==(const Surface&) const = default;
};

} // namespace Kesto::Host
