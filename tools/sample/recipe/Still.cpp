/*
 * Ray-traces a still picture in two passes. The first sends one ray through the centre of each
 * pixel and fills the picture, the depths, the water mask and a copy without speckle. The second
 * measures contrast on that copy and averages in more rays where it is high. Tracer does the work
 * for both: sample picks the ray, and trace shades what it hits, calling itself at most once for a
 * reflection.
 */
#include "recipe/Still.h"

namespace Kesto::Sample {

using glm::vec2;

namespace {

// The first 40 metres stay clear; at 3440 metres about 37 percent of the colour is left.
Colour throughHaze(Colour colour, float distance)
{
    constexpr float visibility = 3400;
    return mix(Sky::haze * Colour(0.62f, 0.7f, 0.8f), colour, std::exp(-std::max(distance - 40, 0.0f) / visibility));
}

/// What one ray finds.
struct Sight {
    Colour colour;
    Colour smooth; ///< Without the speckle of grass and gravel, which more rays would only blur.
    float distance;
    Material material = Material::plain;
};

// Keeps references to the world and camera, so both must outlive it.
class Tracer {
public:
    Tracer(const World& world, const Camera& camera, int raysPerProbe)
        : world(world)
        , camera(camera)
        , indirect(world.scene, camera, raysPerProbe)
    {
    }

    Sight sample(int column, int row, int index) const
    {
        // Neighbouring pixels see different points of the sun, which turns bands into fine grain.
        const float shift = fract(52.9829f * fract(0.0671106f * float(column) + 0.0058372f * float(row)));
        const vec2 spread = fract(vec2(0.618034f, 0.414214f) * float(index) + vec2(shift, 7 * shift));
        // evenPoint(0) is (0.5, 0.5), so index 0 goes through the pixel's centre.
        const vec2 pixel = vec2(column, row) + evenPoint(index);
        return trace(camera.rayThrough(pixel), pixel, spread, 0);
    }

private:
    /// `travelled` is 0 until the ray is reflected.
    Sight trace(const Ray& ray, vec2 pixel, vec2 spread, float travelled) const
    {
        auto hit = world.scene.nearestHit(ray);
        if (!hit || hit->surface.material == Material::lamp) {
            const Colour glow = hit ? hit->surface.colour : world.sky.seen(ray.direction);
            return {glow, glow, hit ? hit->distance : ray.reach};
        }

        Surface& surface = hit->surface;
        // Has to be read before the distance is added, after which travelled is above 0 for direct
        // rays too.
        const bool isReflection = travelled > 0;
        travelled += hit->distance;
        // Computed before applyPattern, which may change the normal, so ripples bend reflections
        // but not this light. A reflected point does not lie at the pixel, so it takes the ambient
        // light instead of the one asked for by pixel.
        const Colour light = sunlightOn(surface, world.scene, spread)
            + (isReflection ? ambientLightOn(*hit) * 0.8f : indirect.on(*hit, pixel));
        // An interpolated normal can lean away from the ray. The floor keeps the root valid and
        // limits the widening of the blur below to about 7 times.
        const float slant = std::max(-dot(surface.normal, ray.direction), 0.02f);
        applyPattern(surface, 0.6f * travelled * camera.pixelAngle / std::sqrt(slant));
        Colour colour = surface.colour * light;
        if (surface.gloss > 0 && !isReflection) {
            Vec onward = reflect(ray.direction, surface.normal);
            // A rippled normal can throw the ray down into the water, so it is turned back up.
            if (surface.material == Material::water)
                onward.y = std::abs(onward.y);
            const float grazing = 1 - clamp(-dot(surface.normal, ray.direction), 0.0f, 1.0f);
            // The fourth power holds the shine low until the view is nearly flat: water, from 0.09
            // to 0.92, mirrors only about 0.14 at a grazing of 0.5.
            const float mirrored = mix(surface.headOnGloss, surface.gloss, grazing * grazing * grazing * grazing);
            colour = mix(colour, trace({surface.position, onward}, pixel, spread, travelled).colour, mirrored);
        }
        colour = throughHaze(colour, hit->distance);
        const bool isSpeckled = surface.material == Material::grass || surface.material == Material::gravel;
        return {colour, isSpeckled ? hit->face->paint.colour * light : colour, hit->distance, surface.material};
    }

    const World& world;
    const Camera& camera;
    IndirectLight indirect;
};

/// How far a pixel stands out from its neighbours, from 0 to 1.
float contrast(const Picture& picture, int column, int row)
{
    // Clamped, so a pixel on the border is compared with itself there and adds no contrast.
    const auto at = [&](int x, int y) {
        return Picture::toColour(
            picture.pixels[size_t(clamp(y, 0, picture.height - 1)) * picture.width + clamp(x, 0, picture.width - 1)]);
    };
    float most = 0;
    for (const Colour neighbour : {at(column - 1, row), at(column + 1, row), at(column, row - 1), at(column, row + 1)})
        most = std::max(most, dot(glm::abs(neighbour - at(column, row)), Colour(0.3f, 0.5f, 0.2f)));
    return most;
}

} // namespace

vec2 evenPoint(int index)
{
    return fract(vec2(0.7548777f, 0.5698403f) * float(index) + 0.5f);
}

Still::Still(const World& world, const Camera& camera, float effort)
    : picture{camera.width, camera.height}
    , depths(camera.pixelCount())
    , isWater(camera.pixelCount())
{
    const Tracer tracer(world, camera, int(24 * effort));
    Picture smooth = picture;
    inParallel(camera.height, [&](int row) {
        for (int column = 0; column < camera.width; ++column) {
            const size_t index = camera.indexOf(column, row);
            const Sight sight = tracer.sample(column, row, 0);
            picture.pixels[index] = Picture::toPixel(toScreen(sight.colour));
            smooth.pixels[index] = Picture::toPixel(toScreen(sight.smooth));
            depths[index] = sight.distance;
            // One byte for each pixel, so rows running in parallel never write to the same
            // element.
            isWater[index] = sight.material == Material::water;
        }
    });

    // Edges get more rays.
    inParallel(camera.height, [&](int row) {
        const float share = effort * camera.weightOfRow(row);
        for (int column = 0; column < camera.width; ++column) {
            // With a share of 1, a contrast of 0.1 gives 1 + int(4.5) = 5 rays, and the cap gives
            // 6. Reading smooth, which no longer changes, keeps the result independent of the
            // order of rows.
            const int count = 1 + int(share * std::min(45 * contrast(smooth, column, row), 5.5f));
            Picture::Pixel& pixel = picture.pixels[camera.indexOf(column, row)];
            // The first pass counts as ray 0, hence the loop from 1. Averaging after toScreen
            // keeps one very bright ray from outweighing the rest.
            Colour sum = Picture::toColour(pixel);
            for (int index = 1; index < count; ++index)
                sum += toScreen(tracer.sample(column, row, index).colour);
            pixel = Picture::toPixel(sum / float(count));
        }
    });
}

} // namespace Kesto::Sample
