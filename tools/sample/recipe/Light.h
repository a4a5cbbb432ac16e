#pragma once

#include "recipe/Camera.h"
#include "recipe/Sky.h"

namespace Kesto::Sample {

struct World {
    Scene scene;
    Sky sky;
};

/// The sun's light on a surface, were nothing in the way.
Colour openSunlightOn(const Surface&);
/// The same with shadows. `spread` picks a point of the sun's disc, from the unit square.
Colour sunlightOn(const Surface&, const Scene&, glm::vec2 spread = {});
/// A guess at all other light, for where it is not worth tracing.
Colour ambientLightOn(const Hit&);
/// From linear light to the screen's values in [0, 1].
Colour toScreen(Colour);

/// The light from the sky and from other surfaces, on what a camera sees. It changes slowly across a surface, so it
/// is traced for one pixel in sixteen and shared among neighbours that lie in the same plane.
class IndirectLight {
public:
    IndirectLight(const Scene&, const Camera&, int raysPerProbe);

    Colour on(const Hit&, glm::vec2 pixel) const;

private:
    struct Probe {
        Vec position{0};
        Vec normal{0};
        Colour light{0};
    };

    std::optional<Colour> average(Vec position, Vec normal, glm::vec2 place, int radius) const;

    const Camera& camera;
    int columns;
    int rows;
    std::vector<Probe> probes;
};

} // namespace Kesto::Sample
