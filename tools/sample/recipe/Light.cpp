/*
 * Works out the light that falls on a surface, and turns light into screen values. Sunlight is
 * first computed as if nothing were in the way, then sunlightOn sends one ray to test for shade.
 * IndirectLight traces a coarse grid of probes on construction and smooths them; from then on its
 * method on only reads them, blending those near a pixel. Where probes do not serve,
 * ambientLightOn stands in, and the probes' own rays use it too, in place of further bounces.
 */
#include "recipe/Light.h"

namespace Kesto::Sample {

using glm::vec2;

namespace {

constexpr int probeSpacing = 4;
/// The eye adapts indoors, and sun through a window dazzles it.
constexpr float indoorExposure = 2.4f;

// Only the library counts, drawn in by 0.3 so that its outer walls are lit as outdoors.
bool isIndoors(Vec point)
{
    const Campus::Plot& room = Campus::library;
    return point.x > room.west + 0.3f && point.x < room.east - 0.3f && point.z > room.south + 0.3f
        && point.z < room.north - 0.3f && point.y < 10;
}

// What a ray brings back: the sky's glow if it meets nothing, or else the sun and ambient light
// returned by the surface it meets.
Colour lightAlong(const Ray& ray, const Scene& scene)
{
    const auto hit = scene.nearestHit(ray);
    if (!hit)
        return Sky::glow(ray.direction);
    // The nearer the neighbour, the more the two shade each other. The cap keeps patches of sun from speckling.
    const float roominess = 0.25f + 0.75f * smoothstep(0.0f, 2.2f, hit->distance);
    const Colour sun = sunlightOn(hit->surface, scene);
    const Colour greyed = mix(hit->surface.colour, Colour(dot(hit->surface.colour, Colour(0.33f))), 0.4f);
    if (isIndoors(hit->surface.position)) {
        // Most of a room's light comes from above, so that furniture stands in its own shade.
        const float loftiness = 0.6f + 1.0f * smoothstep(3.0f, 9.0f, hit->surface.position.y);
        return (greyed * 0.7f + 0.36f) * (ambientLightOn(*hit) * roominess * loftiness + sun * 0.25f);
    }
    return greyed * (sun + ambientLightOn(*hit) * roominess);
}

// Points spread evenly on a disc are lifted onto the hemisphere. That crowds the rays round the
// normal, where light counts for more, so a plain mean is enough. With 16 rays and a shift of 0.5,
// ray 4 has a share of 0.28 and goes 0.53 sideways and 0.85 along the normal.
Colour gather(const Surface& surface, const Scene& scene, int rayCount, Random random)
{
    const Vec across = perpendicularTo(surface.normal);
    const Vec along = cross(surface.normal, across);
    const float turn = random(0, 2 * pi);
    const float shift = random();
    Colour sum(0);
    for (int index = 0; index < rayCount; ++index) {
        constexpr float goldenAngle = 2.39996f;
        const float share = (float(index) + shift) / float(rayCount);
        const Vec outward = heading(turn + goldenAngle * float(index)) * std::sqrt(share);
        const Vec direction = across * outward.x + along * outward.z + surface.normal * std::sqrt(1 - share);
        sum += lightAlong({surface.position, direction, 45}, scene);
    }
    return sum / float(rayCount);
}

std::optional<Hit> firstHitBehindLeaves(Ray ray, const Scene& scene)
{
    auto hit = scene.nearestHit(ray);
    for (int leaves = 0; hit && hit->surface.material == Material::leaf; ++leaves) {
        // Four leaves are passed, and a fifth ends the search. The extra 0.02 at each keeps the
        // ray from meeting the same leaf again.
        if (leaves == 4)
            return std::nullopt;
        ray.origin += ray.direction * (hit->distance + 0.02f);
        hit = scene.nearestHit(ray);
    }
    return hit;
}

} // namespace

Colour openSunlightOn(const Surface& surface)
{
    const float facing = dot(surface.normal, Sky::towardsSun);
    // Leaves and cloth are lit from behind too: the factor is 1 facing the sun, 0.62 edge on and
    // 0.24 turned away.
    const bool letsLightThrough = surface.material == Material::leaf || surface.material == Material::cloth;
    return Sky::sunlight * (letsLightThrough ? 0.62f + 0.38f * facing : std::max(facing, 0.0f));
}

Colour sunlightOn(const Surface& surface, const Scene& scene, vec2 spread)
{
    const Colour light = openSunlightOn(surface);
    if (light.r == 0)
        return light;
    // The first few leaves in the way do not shade a leaf.
    const Vec start =
        surface.position + Sky::towardsSun * (surface.material == Material::leaf ? 0.1f + 0.9f * spread.y : 0);
    constexpr float sunRadius = 0.009f;
    const Vec across = perpendicularTo(Sky::towardsSun);
    // The square root spreads the points evenly over the sun's disc, where they would otherwise
    // crowd at its centre. The default spread aims at the centre itself.
    const Vec offset = heading(2 * pi * spread.x) * std::sqrt(spread.y) * sunRadius;
    const Vec direction = Sky::towardsSun + across * offset.x + cross(Sky::towardsSun, across) * offset.z;
    return scene.blocks({start, direction, 120}) ? Colour(0) : light * (isIndoors(start) ? indoorExposure : 1);
}

Colour ambientLightOn(const Hit& hit)
{
    const Vec& normal = hit.surface.normal;
    if (isIndoors(hit.surface.position))
        return Colour(1.3f, 1.14f, 0.94f) * (1 - 0.22f * normal.x - 0.1f * normal.z);
    // Blends from the ground's light below to the sky's above. A normal pointing sideways gets
    // half of each.
    return mix(Colour(0.27f, 0.28f, 0.2f), Colour(0.44f, 0.53f, 0.7f), 0.5f + 0.5f * normal.y) * hit.face->openness;
}

Colour toScreen(Colour light)
{
    const Colour exposed = glm::max(light, 0.0f) * 0.66f;
    // Light of 1 is 0.66 exposed, about 0.71 here and 0.85 in the end. Very bright light tends to
    // 2.51 / 2.43, just above 1, hence the limit in the next step.
    const Colour filmic = exposed * (2.51f * exposed + 0.06f) / (exposed * (2.43f * exposed + 0.59f) + 0.14f);
    const Colour root = glm::sqrt(glm::min(filmic, 1.0f));
    return mix(root, glm::sqrt(root), 0.13f);
}

IndirectLight::IndirectLight(const Scene& scene, const Camera& camera, int raysPerProbe)
    : camera(camera)
    , columns(camera.width / probeSpacing)
    , rows(camera.height / probeSpacing)
    , probes(size_t(columns * rows))
{
    inParallel(rows, [&](int row) {
        // The added 1 spares gather a division by zero. With 64 rays per probe, a sphere's top row
        // gets 1 + 12 = 13.
        const int rayCount = 1 + int(float(raysPerProbe) * camera.weightOfRow(row * probeSpacing));
        for (int column = 0; column < columns; ++column) {
            const auto index = uint32_t(row * columns + column);
            const auto hit =
                firstHitBehindLeaves(camera.rayThrough((vec2(column, row) + 0.5f) * float(probeSpacing)), scene);
            // A probe left empty keeps a zero normal, for which average finds a weight of 0.
            if (!hit || hit->surface.material == Material::water)
                continue;
            const Surface& surface = hit->surface;
            // Seeding by index makes the result independent of which thread takes the row.
            probes[index] = {surface.position, surface.normal, gather(surface, scene, rayCount, Random(index))};
        }
    });

    // Smoothing writes to a copy, since each average has to read neighbours that are not smoothed
    // yet.
    std::vector<Probe> smoothed = probes;
    inParallel(rows, [&](int row) {
        for (int column = 0; column < columns; ++column) {
            Probe& probe = smoothed[size_t(row) * columns + column];
            probe.light = average(probe.position, probe.normal, vec2(column, row), 4).value_or(probe.light);
        }
    });
    probes = std::move(smoothed);
}

Colour IndirectLight::on(const Hit& hit, vec2 pixel) const
{
    const Surface& surface = hit.surface;
    if (surface.material == Material::leaf || surface.material == Material::water)
        return ambientLightOn(hit);
    for (const int radius : {1, 3}) {
        // Probes sit at the centres of their cells, so pixel 10 gives 10 / 4 - 0.5 = 2, right on
        // probe 2. The wider radius is tried only if the nearest four do not fit.
        if (const auto light = average(surface.position, surface.normal, pixel / float(probeSpacing) - 0.5f, radius))
            return *light;
    }
    return ambientLightOn(hit) * (isIndoors(surface.position) ? 0.4f : 0.75f);
}

std::optional<Colour> IndirectLight::average(Vec position, Vec normal, vec2 place, int radius) const
{
    const float tolerance = distance(position, camera.shot.eye) * camera.pixelAngle * 2.5f;
    const glm::ivec2 first = glm::ivec2(glm::floor(place)) - radius + 1;
    Colour sum(0);
    float total = 0;
    for (int row = std::max(first.y, 0); row < std::min(first.y + 2 * radius, rows); ++row) {
        for (int column = std::max(first.x, 0); column < std::min(first.x + 2 * radius, columns); ++column) {
            const Probe& probe = probes[size_t(row) * columns + column];
            const vec2 nearness = 1.001f - glm::abs(vec2(column, row) - place) / float(radius);
            // 1 for equal normals, falling to 0 at about 41 degrees apart.
            const float alike = std::max(0.0f, 4 * dot(probe.normal, normal) - 3);
            // Counted in units of 2.5 pixels at this distance: one unit off the plane halves the
            // weight, and two leave a seventeenth.
            const float offPlane = dot(probe.position - position, normal) / tolerance;
            const float weight = nearness.x * nearness.y * alike / (1 + offPlane * offPlane * offPlane * offPlane);
            sum += probe.light * weight;
            total += weight;
        }
    }
    return total > 0.02f ? std::optional(sum / total) : std::nullopt;
}

} // namespace Kesto::Sample
