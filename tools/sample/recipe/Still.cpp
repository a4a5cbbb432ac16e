#include "recipe/Still.h"

namespace Kesto::Sample {

using glm::vec2;

namespace {

class Tracer {
public:
    Tracer(const World& world, const Camera& camera, int raysPerProbe)
        : world(world)
        , camera(camera)
        , indirect(world.scene, camera, raysPerProbe)
    {
    }

    /// The sum of a pixel's samples from `first` up to `end`, as the screen shows them.
    Colour samples(int column, int row, int first, int end) const
    {
        const float shift = fract(52.9829f * fract(0.0671106f * float(column) + 0.0058372f * float(row)));
        Colour sum(0);
        for (int index = first; index < end; ++index) {
            const vec2 pixel = vec2(column, row) + evenPoint(index);
            const vec2 spread = fract(vec2(0.618034f, 0.414214f) * float(index) + vec2(shift, 7 * shift));
            sum += toScreen(trace(camera.rayThrough(pixel), pixel, spread, 0));
        }
        return sum;
    }

private:
    /// `travelled` is 0 until the ray is reflected.
    Colour trace(const Ray& ray, vec2 pixel, vec2 spread, float travelled) const
    {
        auto hit = world.scene.nearestHit(ray);
        if (!hit)
            return world.sky.seen(ray.direction);
        Surface& surface = hit->surface;
        if (surface.material == Material::lamp)
            return surface.colour;

        const bool isReflection = travelled > 0;
        travelled += hit->distance;
        const Colour light = sunlightOn(surface, world.scene, spread)
            + (isReflection ? ambientLightOn(*hit) * 0.8f : indirect.on(*hit, pixel));
        const float slant = std::max(-dot(surface.normal, ray.direction), 0.02f);
        applyPattern(surface, 0.6f * travelled * camera.pixelAngle / std::sqrt(slant));
        Colour colour = surface.colour * light;
        if (surface.gloss > 0 && !isReflection) {
            Vec onward = reflect(ray.direction, surface.normal);
            if (surface.material == Material::water)
                onward.y = std::abs(onward.y);
            const float grazing = 1 - clamp(-dot(surface.normal, ray.direction), 0.0f, 1.0f);
            const float mirrored = mix(surface.headOnGloss, surface.gloss, grazing * grazing * grazing * grazing);
            colour = mix(colour, trace({surface.position, onward}, pixel, spread, travelled), mirrored);
        }
        constexpr float visibility = 3400;
        return mix(Sky::haze * Colour(0.75f, 0.82f, 0.92f), colour,
            std::exp(-std::max(hit->distance - 40, 0.0f) / visibility));
    }

    const World& world;
    const Camera& camera;
    IndirectLight indirect;
};

/// How far a pixel stands out from its neighbours.
float contrast(const std::vector<Colour>& colours, const Camera& camera, int column, int row)
{
    const Colour& own = colours[camera.indexOf(column, row)];
    float most = 0;
    for (const auto& [right, down] : {std::pair(-1, 0), {1, 0}, {0, -1}, {0, 1}}) {
        const size_t index =
            camera.indexOf(clamp(column + right, 0, camera.width - 1), clamp(row + down, 0, camera.height - 1));
        most = std::max(most, dot(glm::abs(colours[index] - own), Colour(0.3f, 0.5f, 0.2f)));
    }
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
    const Tracer tracer(world, camera, int(28 * effort));
    std::vector<Colour> firstSamples(camera.pixelCount());
    inParallel(camera.height, [&](int row) {
        for (int column = 0; column < camera.width; ++column) {
            const size_t index = camera.indexOf(column, row);
            const Ray ray = camera.rayThrough(vec2(column, row) + 0.5f);
            const auto hit = world.scene.nearestHit(ray);
            depths[index] = hit ? hit->distance : ray.reach;
            isWater[index] = hit && hit->surface.material == Material::water;
            firstSamples[index] = tracer.samples(column, row, 0, 1);
        }
    });
    inParallel(camera.height, [&](int row) {
        for (int column = 0; column < camera.width; ++column) {
            const size_t index = camera.indexOf(column, row);
            const int count = 1 + int(effort * std::min(70 * contrast(firstSamples, camera, column, row), 9.0f));
            picture.pixels[index] =
                Picture::toPixel((firstSamples[index] + tracer.samples(column, row, 1, count)) / float(count));
        }
    });
}

} // namespace Kesto::Sample
