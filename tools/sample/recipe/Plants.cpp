/*
 * Plants the grounds with trees, shrubs, flowers and distant woods. The planting functions choose
 * places, sizes and colours, and a shared Gardener turns each into geometry: trunks and boughs
 * from rods, foliage from clusters of two-triangle leaves. They all draw from the Gardener's one
 * random generator, so the order of the calls is part of the result. Leafiness trades the number
 * of leaves against their size.
 */
#include "recipe/Models.h"

#include <algorithm>

namespace Kesto::Sample {

namespace {

constexpr Colour springGreen{0.125f, 0.23f, 0.04f};
constexpr Colour deepGreen{0.055f, 0.14f, 0.03f};
constexpr Colour blossomPink{0.8f, 0.36f, 0.5f};
constexpr Colour copperBeech{0.14f, 0.045f, 0.04f};

struct Tree {
    float height;
    float spread; ///< The crown's radius.
    Colour colour;
    // Also selects the detail: below 0.4 a tree gets limbs, boughs and a rounder trunk, otherwise
    // a bare trunk and its leaves.
    float leafSize;
    int boughs = 46;
    float density = 1;
};

class Gardener {
public:
    Gardener(const Builder& ground, float leafiness)
        : ground(ground)
        , leafiness(leafiness)
    {
    }

    void plant(Vec place, const Tree& tree)
    {
        // The height passed in is ignored; a tree stands on the ground, or at 0 where that is
        // lower.
        place.y = std::max(groundHeight(place), 0.0f);
        const Builder foot = ground.at(place);
        const float girth = 0.024f * tree.height + 0.012f * tree.spread;
        const Vec radii(tree.spread, tree.height * 0.36f, tree.spread);
        // Puts the top of the crown at the tree's full height. For a height of 11 the half-height
        // is 3.96 and the centre lies at 7.04.
        const Vec centre = up * (tree.height - radii.y);
        const Vec fork = up * tree.height * 0.27f + random.direction() * girth * 0.7f;
        const bool isNear = tree.leafSize < 0.4f;
        // Starts one unit below the ground, so that no gap shows on a slope.
        foot.rod(-up, fork, girth * 1.25f, girth * 0.8f, Paints::bark, isNear ? 14 : 4);
        // Filled and read for near trees alone.
        std::array<Vec, 6> limbs;
        for (size_t index = 0; index < limbs.size() && isNear; ++index) {
            limbs[index] =
                centre + (heading(float(index) * pi / 3 + random()) * 0.42f + up * random(-0.35f, 0.2f)) * radii;
            // Begins a little below the fork, inside the trunk, which hides the joint.
            limb(foot, fork - up * girth, limbs[index], girth * 0.55f, girth * 0.22f);
        }
        for (int bough = 0; bough < tree.boughs; ++bough) {
            Vec outward = random.direction();
            // Limits how far down a bough may point, which flattens the underside of the crown.
            outward.y = std::max(outward.y, -0.55f * random(0.6f, 1));
            const Vec tip = centre + outward * radii * random(0.55f, 0.92f);
            // Fewer boughs carry larger clusters, so the crown stays about equally full. With a
            // spread of 4.6 and 46 boughs, a middling cluster has a radius of 1.2.
            const float radius = tree.spread * random(1.5f, 2.3f) / std::sqrt(float(tree.boughs) + 6);
            // Each bough grows from the limb that ends nearest to its tip.
            if (isNear)
                limb(foot, std::ranges::min(limbs, {}, [&](Vec end) { return distance(end, tip); }), tip, girth * 0.2f,
                    girth * 0.04f);
            const Colour colour = tree.colour * random(0.85f, 1.12f);
            cluster(foot.at(tip), Vec(radius, radius * 0.7f, radius), colour, tree.leafSize, tree.density, outward);
        }
    }

    // Unlike plant, this takes the height of `place` as given, so on uneven ground the caller has
    // to add it.
    void shrub(Vec place, Vec radii, Colour colour, float leafSize)
    {
        const Builder centre = ground.at(place + up * radii.y * 0.6f);
        // A dark core inside the leaves stops the eye from seeing through the shrub.
        centre.scaled(radii * 0.72f).ball({}, 1, {Material::leaf, colour * 0.3f}, 8);
        cluster(centre, radii, colour, leafSize, 1.5f, up * 0.5f);
    }

    void flowers(Vec place, Colour colour)
    {
        cluster(ground.at(place + up * 0.1f), {0.3f, 0.2f, 0.3f}, deepGreen * 1.4f, 0.06f, 1.6f, up);
        for (int flower = 0; flower < int(14 * leafiness); ++flower) {
            const Vec head = place + random.direction() * Vec(0.3f, 0.07f, 0.3f) + up * 0.36f;
            ground.at(head).lathe(
                {{0, -0.035f}, {0.03f, -0.015f}, {0.026f, 0.04f}}, {Material::leaf, colour * random(0.8f, 1.1f)}, 5);
        }
    }

    void fallenPetals(Vec place)
    {
        for (int petal = 0; petal < int(2200 * leafiness); ++petal) {
            // Distances are drawn evenly, so petals lie thicker near the trunk. The small lift
            // keeps them clear of the surface at the height of `place`.
            const Vec spot = place + heading(random(0, 2 * pi)) * random(0.3f, 5.5f) + up * 0.034f;
            leaf(ground.at(spot), up, 0.016f, {{}, {up, up, up}, {Material::leaf, blossomPink}, 0.8f});
        }
    }

    // The planting functions draw from this too. The number of draws depends on leafiness, so a
    // planting repeats exactly only at the same leafiness.
    Random random{7};

private:
    void limb(const Builder& foot, Vec from, Vec to, float fromRadius, float toRadius)
    {
        // The middle is pushed aside at random, and on average downwards, by a share of the
        // length. The first rod runs 3% past it, to cover the notch at the bend.
        const Vec bend = mix(from, to, 0.5f) + (random.direction() - up * 0.6f) * distance(from, to) * 0.09f;
        const float radius = (fromRadius + toRadius) / 2;
        foot.rod(from, bend + (bend - from) * 0.03f, fromRadius, radius, Paints::bark, 7);
        foot.rod(bend, to, radius, toRadius, Paints::bark, 7);
    }

    // Overwrites the corners of `face` and keeps the rest. `facing` must have unit length, as the
    // leaf is laid out in the plane across it, turned at random; its two halves share the long
    // edge.
    void leaf(const Builder& centre, Vec facing, float size, Face face)
    {
        const Vec turn = heading(random(0, 2 * pi)) * size;
        const Vec first = perpendicularTo(facing);
        const Vec along = first * turn.x + cross(facing, first) * turn.z;
        const Vec across = cross(facing, along) * 0.68f;
        for (const float hand : {-1.0f, 1.0f}) {
            face.corners = {-along, along, across * hand - along * 0.15f};
            centre.add(face);
        }
    }

    /// `exposure` points away from the middle of the plant.
    void cluster(const Builder& centre, Vec radii, Colour colour, float leafSize, float density, Vec exposure)
    {
        // Size and count balance: at a leafiness of 0.25 the leaves are twice as large and a
        // quarter as many, covering the same area.
        const float size = leafSize / std::sqrt(leafiness);
        const float count = density * 4.2f * radii.x * (radii.y + radii.z) / 2 / (size * size);
        // The fraction becomes a chance: a count of 3.3 gives 3 leaves, or 4 in about 30% of
        // cases. The condition draws a number on every pass.
        for (int index = 0; index < int(count + random()); ++index) {
            const Vec outward = random.direction();
            // The square root favours the outside, from 0.45 to 1.07 of the radii.
            const float depth = std::sqrt(random(0.2f, 1.15f));
            const Vec facing = normalize(random.direction() + outward * 0.7f + up * 0.5f);
            // Leaning the normals outwards shades the cluster as one round mass instead of as
            // scattered flat leaves.
            const Vec normal = normalize(outward + exposure * 0.6f + facing * 0.7f);
            // Leaves on the exposed side count as more open to the sky, those deep on the other
            // side as less.
            const float openness =
                clamp(0.85f + 0.3f * exposure.y + 0.45f * depth * dot(outward, exposure), 0.3f, 1.3f);
            // Pale petals pass much light on to each other.
            const float scattered = 1 + 0.55f * colour.r;
            const Paint paint{
                Material::leaf, glm::min(colour * Colour(random(0.85f, 1.15f), 1, 1) * random(0.82f, 1.18f), 0.95f)};
            leaf(centre.at(outward * radii * depth), facing, size * random(0.7f, 1.2f),
                {{}, {normal, normal, normal}, paint, openness * scattered});
        }
    }

    // Held by reference, so the Builder must outlive the Gardener.
    const Builder& ground;
    float leafiness;
};

void specimenTrees(Gardener& gardener)
{
    gardener.plant({-21, 0, 20}, {11, 4.6f, springGreen, 0.12f});
    gardener.plant({22, 0, 21.5f}, {9, 3.8f, blossomPink, 0.1f});
    gardener.plant({19, 0, -21}, {13, 5.6f, springGreen * 0.85f, 0.12f});
    gardener.plant({-23, 0, -19}, {12, 5, copperBeech, 0.12f});
    for (const Vec place : {Vec(-38, 0, -40), {-52, 0, -44}, {24, 0, -42}, {40, 0, -45}, {-40, 0, 40}, {42, 0, 36},
             {60, 0, -14}, {108, 0, -34}, {88, 0, -4}, {110, 0, -8}, {74, 0, -10}, {98, 0, -52}}) {
        const float size = gardener.random(0.85f, 1.2f);
        gardener.plant(place, {13 * size, 5.4f * size, mix(deepGreen, springGreen, gardener.random(0.3f, 1)), 0.18f});
    }
    for (const Vec offset : {Vec(0, 0, 0), {6, 0, 4}, {-5, 0, 5}, {2, 0, -7}}) {
        gardener.plant(Campus::island + offset,
            {gardener.random(9, 15), 4.8f, mix(deepGreen, springGreen, gardener.random()), 0.25f});
        // Shrubs use the island's own height, while the trees above look up the ground.
        gardener.shrub(Campus::island + offset * 1.4f, {3.4f, 2, 3.4f}, deepGreen, 0.25f);
    }
}

void cherryTrees(Gardener& gardener)
{
    const Campus::Plot& walk = Campus::cherryWalk;
    for (float x = walk.west + 10; x < walk.east - 8; x += 7.5f) {
        // The two rows are offset by 2, so the trees do not stand in exact pairs.
        for (const Vec place : {Vec(x + 2, 0, walk.south - 2.4f), Vec(x, 0, walk.north + 2.4f)}) {
            const Colour colour = mix(blossomPink, Colour(0.82f, 0.55f, 0.66f), gardener.random());
            gardener.plant(place, {gardener.random(6.4f, 7.4f), 3.9f, colour, 0.04f, 70, 0.42f});
            gardener.fallenPetals(place);
        }
    }
}

bool isOpenCountry(Vec place)
{
    // The campus is L-shaped: east of x = 62 it ends at z = 4 instead of 56. So (80, 0, 20) is
    // open country and (50, 0, 20) is not.
    const bool onCampus = place.x > -56 && place.x < 116 && place.z > -75 && place.z < (place.x > 62 ? 4 : 56);
    return !onCampus && distanceFromLake(place) > 1.06f;
}

void woods(Gardener& gardener)
{
    Random& random = gardener.random;
    for (int attempt = 0; attempt < 7500; ++attempt) {
        // The power crowds the attempts towards the campus: a draw of 0.5 gives 327, not 500.
        const float away = 50 + 900 * std::pow(random(), 1.7f);
        const Vec place = Vec(15, 0, -50) + heading(random(0, 2 * pi)) * away;
        // Nearby, each attempt has a 34% chance; further out, smooth noise gathers the trees into
        // woods with clearings between them.
        const bool isWooded = away < 210 ? random() < 0.34f : noise(place / 110.0f) > 0.56f;
        if (!isWooded || !isOpenCountry(place))
            continue;
        const float size = random(0.75f, 1.3f);
        const Colour colour = random() < 0.04f ? copperBeech : mix(deepGreen, springGreen, random(0, 0.9f));
        const int boughs = away < 210 ? 22 : 7;
        // Leaves grow with distance, which cuts their number. The minimum of 0.41 keeps every tree
        // here above the limit for limbs.
        gardener.plant(place - up, {14 * size, 6.2f * size, colour, std::max(0.41f, away / 300), boughs});
        if (away < 210)
            gardener.shrub(place + heading(random(0, 2 * pi)) * 3.0f + up * groundHeight(place), {3.6f, 2.8f, 3.6f},
                colour * 0.8f, 0.45f);
    }
}

void borders(Gardener& gardener)
{
    constexpr std::array<Colour, 4> tulips{
        {{0.8f, 0.04f, 0.03f}, {0.9f, 0.62f, 0.04f}, {0.88f, 0.85f, 0.8f}, {0.4f, 0.1f, 0.55f}}};
    const auto ringOfFlowers = [&](Vec centre, float radius, const auto& isPath) {
        // Dividing by the radius spaces the plants 0.42 apart along the inner row, whatever the
        // size of the ring.
        for (float angle = 0; angle < 2 * pi; angle += 0.42f / radius) {
            for (size_t row = 0; row < 2; ++row) {
                const Vec offset = heading(angle) * (radius + 0.5f * float(row));
                if (!isPath(offset))
                    gardener.flowers(centre + offset, tulips[(row + 2 * size_t(angle / (pi / 2))) % tulips.size()]);
            }
        }
    };
    ringOfFlowers(
        Campus::fountain, 10.1f, [](Vec offset) { return std::abs(offset.x) < 2.6f || std::abs(offset.z) < 2.1f; });
    ringOfFlowers(Campus::sundial, 7.1f, [](Vec offset) { return offset.z > 0.9f && offset.x < 4.6f; });

    for (float x = 5.6f; x < Campus::foundersHall.east; x += 1.5f) {
        for (const float hand : {-1.0f, 1.0f}) {
            const float size = gardener.random(0.75f, 1.05f);
            const Colour colour =
                gardener.random() < 0.25f ? Colour(0.42f, 0.2f, 0.55f) : deepGreen * gardener.random(1, 1.6f);
            gardener.shrub({hand * x, 0, x < 19 ? 33.6f : 32.3f}, Vec(size), colour, 0.08f);
        }
    }
    for (float z = Campus::library.south; z < Campus::library.north; z += 1.7f) {
        // Leaves 8.6 clear on either side of the middle of the wall, where the reading room has
        // its door.
        if (std::abs(z - Campus::library.centre().z) > 8.6f)
            gardener.shrub(
                {Campus::library.west - 1.6f, 0, z}, Vec(gardener.random(0.9f, 1.2f)), deepGreen * 1.3f, 0.08f);
    }
}

} // namespace

void buildPlants(const Builder& ground, float leafiness)
{
    // Reordering these calls would change the random numbers each receives, and so every plant's
    // shape.
    Gardener gardener(ground, leafiness);
    specimenTrees(gardener);
    cherryTrees(gardener);
    borders(gardener);
    woods(gardener);
}

} // namespace Kesto::Sample
