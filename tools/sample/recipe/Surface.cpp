/*
 * Gives painted surfaces their texture. applyPattern chooses by material and changes the surface
 * in place: the colour through layers of mottle or blocks from laid, the gloss through shine, and
 * for glass and water the normal too. Patterns are computed from the position in space, so no
 * images are needed. blur is the width in metres that a sample stands for, and detail finer than
 * that fades out instead of flickering.
 */
#include "recipe/Surface.h"

namespace Kesto::Sample {

namespace {

using glm::vec2;

/// Metres along and up a wall or roof; east and north on a floor.
vec2 onPlane(const Surface& surface)
{
    const Vec& point = surface.position;
    const Vec& normal = surface.normal;
    // Within about 14 degrees of level counts as floor; steeper slopes keep their height as the
    // second coordinate, so rows run level.
    if (std::abs(normal.y) > 0.97f)
        return {point.x, point.z};
    return {std::abs(normal.x) > std::abs(normal.z) ? point.z : point.x, point.y};
}

/// A factor round 1 that varies by `depth` over `size` metres.
float mottle(Vec point, float size, float depth, float blur)
{
    // Full while blur is under half the size and gone at twice the size: a 0.03 metre pattern
    // vanishes at a blur of 0.06, and then the noise is not computed at all.
    const float visible = 1 - smoothstep(0.5f * size, 2 * size, blur);
    // A turn about the vertical that keeps lengths, as 0.8 and 0.6 squared add up to 1. It stops
    // the noise grid from lining up with walls along the axes.
    const Vec turned(0.8f * point.x + 0.6f * point.z, point.y, 0.8f * point.z - 0.6f * point.x);
    return visible == 0 ? 1 : 1 + depth * visible * (2 * noise(turned / size) - 1);
}

// Sizes are in metres: the block's width and height, and the full width of the joint.
struct Bond {
    vec2 block;
    float joint;
    float variety;
    Colour mortar;
};

/// Blocks laid in rows, each row shifted by half a block.
Colour laid(const Surface& surface, const Bond& bond, float blur)
{
    vec2 cell = onPlane(surface) / bond.block;
    cell.x += 0.5f * std::floor(cell.y);
    // Metres to the nearest edge on each axis: 0.1 into a brick 0.3 wide is 0.03. Half the joint
    // lies on either side of the edge.
    const vec2 fromEdge = (0.5f - glm::abs(fract(cell) - 0.5f)) * bond.block;
    // The 0.001 keeps the two limits of the smoothstep apart when blur is 0.
    const float soft = blur / 2 + 0.001f;
    const float sharpJoint =
        (1 - smoothstep(bond.joint / 2 - soft, bond.joint / 2 + soft, std::min(fromEdge.x, fromEdge.y)));
    // The share of the wall that is mortar, for when blocks are too small to see: bricks give
    // 0.012 / 0.3 + 0.012 / 0.1 = 0.16. Without it distant walls would change in tone.
    const float meanJoint = bond.joint / bond.block.x + bond.joint / bond.block.y;
    const float joint = mix(sharpJoint, meanJoint, smoothstep(0.25f, 0.8f, blur / bond.block.y));
    const float shade = bond.variety * (2 * cellNoise(cell.x, cell.y) - 1);
    // Swapped and offset coordinates keep the tint from following the shade.
    const float warmth = bond.variety * (cellNoise(cell.y + 50, cell.x) - 0.5f);
    return mix(surface.colour * (1 + shade) * Colour(1, 1 + 0.4f * warmth, 1 + 0.7f * warmth), bond.mortar, joint);
}

float weathering(Vec point, float blur)
{
    // Squeezing the height to 0.15 draws the spots out into streaks nearly 7 times as tall as
    // wide.
    const float streaks = mottle(point * Vec(1, 0.15f, 1), 0.45f, 0.09f, blur);
    return streaks * mottle(point, 2.3f, 0.1f, blur) * mottle(point, 0.03f, 0.09f, blur);
}

Colour grass(const Surface& surface, float blur)
{
    const Vec& point = surface.position;
    const float dryness = fractalNoise(point / 7.0f, 4);
    Colour colour = surface.colour * mix(Colour(0.62f, 0.82f, 0.9f), Colour(1.45f, 1.18f, 1.1f), dryness);
    // Measured from the origin of the world, not from the viewer, so lawn and fields stay put when
    // the camera moves.
    const float distance = length(point);
    // Stripes 1.8 metres wide; the factor 4 and the clamp flatten the sine into bands with short
    // transitions.
    const float mown = clamp(4 * std::sin(point.x * pi / 1.8f), -1.0f, 1.0f) * (1 - smoothstep(40.0f, 60.0f, distance));
    colour *= (1 + 0.11f * mown) * mottle(point, 0.3f, 0.16f, blur) * mottle(point, 0.06f, 0.3f, blur / 2)
        * mottle(point, 0.014f, 0.65f, blur / 2);
    const float crop = cellNoise((point.x + 0.4f * point.z) / 130, (point.z - 0.3f * point.x) / 170);
    const Colour field = mix(Colour(0.05f, 0.12f, 0.025f), Colour(0.24f, 0.25f, 0.05f), crop * crop);
    return mix(colour, field, smoothstep(220.0f, 330.0f, distance));
}

Colour grained(const Surface& surface, float blur)
{
    // Stretches the grain about 14 times along x, whichever way the surface faces.
    const Vec stretched = surface.position * Vec(0.07f, 1, 1);
    return surface.colour * mottle(stretched, 0.012f, 0.22f, blur) * mottle(stretched, 0.07f, 0.2f, blur);
}

Vec rippled(Vec point, float blur)
{
    const auto slope = [&](float size, float steepness) {
        const Vec cell = Vec(0.55f * point.x + 0.2f * point.z, size * 3.3f, point.z) / size;
        const Vec across = {noise(cell) - 0.5f, 0, noise(cell + Vec(17.5f, 9, 31.5f)) - 0.5f};
        // Blur takes away at most 60 percent of the tilt, so distant water still ripples.
        return across * steepness * (1 - 0.6f * smoothstep(0.3f * size, 3 * size, blur));
    };
    return normalize(up + slope(1.7f, 0.04f) + slope(0.42f, 0.05f) + slope(0.13f, 0.025f));
}

} // namespace

void applyPattern(Surface& surface, float blur)
{
    // A copy, while colour refers into the surface: what is assigned to colour is what later calls
    // such as laid read.
    const Vec point = surface.position;
    Colour& colour = surface.colour;
    const auto shine = [&](float grazing, float headOn) {
        surface.gloss = grazing;
        surface.headOnGloss = headOn;
    };
    switch (surface.material) {
    case Material::brick:
        colour = laid(surface, {{0.3f, 0.1f}, 0.012f, 0.36f, {0.34f, 0.29f, 0.23f}}, blur) * weathering(point, blur);
        break;
    case Material::ashlar:
        colour = laid(surface, {{1.1f, 0.45f}, 0.02f, 0.15f, colour * 0.45f}, blur) * weathering(point, blur);
        break;
    case Material::stone:
        colour *= weathering(point, blur);
        break;
    case Material::slate:
        colour = laid(surface, {{0.36f, 0.2f}, 0.025f, 0.28f, colour * 0.35f}, blur) * weathering(point, blur);
        break;
    case Material::copper:
        colour *= weathering(point, blur) * mottle(point * Vec(1, 0.2f, 1), 0.25f, 0.18f, blur);
        break;
    case Material::paving:
        colour = laid(surface, {{0.9f, 0.6f}, 0.014f, 0.14f, {0.12f, 0.115f, 0.08f}}, blur) * weathering(point, blur)
            * mottle(point, 0.13f, 0.07f, blur) * mottle(point, 0.008f, 0.12f, blur);
        break;
    case Material::gravel:
        colour *= mottle(point, 1.4f, 0.09f, blur) * mottle(point, 0.05f, 0.14f, blur / 2)
            * mottle(point, 0.013f, 0.5f, blur / 2);
        break;
    case Material::grass:
        colour = grass(surface, blur);
        break;
    case Material::bark:
        colour *= mottle(point * Vec(1, 0.2f, 1), 0.03f, 0.6f, blur) * mottle(point, 0.25f, 0.3f, blur);
        break;
    case Material::wood:
        colour = grained(surface, blur);
        break;
    case Material::parquet:
        colour = grained(surface, blur);
        // Runs on the grained colour just stored, so the joints are a darker shade of the grain
        // itself.
        colour = laid(surface, {{0.9f, 0.15f}, 0.004f, 0.22f, colour * 0.3f}, blur);
        shine(0.45f, 0.015f);
        break;
    case Material::globe:
        colour = fractalNoise(point * 4.0f, 4) > 0.52f ? Colour(0.6f, 0.45f, 0.2f) : colour;
        shine(0.5f, 0.03f);
        break;
    case Material::polished:
        shine(0.35f, 0.025f);
        break;
    case Material::glass:
        // Small tilts that vary with the position make reflections waver; normalizing restores the
        // unit length that reflecting needs.
        surface.normal =
            normalize(surface.normal + 0.04f * (Vec(noise(point), noise(-point), noise(point + 9.0f)) - 0.5f));
        shine(1, 0.2f);
        break;
    case Material::water:
        // Replaces the normal outright with one built round up, so water has to lie level.
        surface.normal = rippled(point, blur);
        shine(0.92f, 0.09f);
        break;
    default:
        break;
    }
}

} // namespace Kesto::Sample
