/*
 * Builds the ground, lake and paths, and what stands about outdoors, from the fountain to the
 * boats. One builder is handed down from buildGrounds; the parts move it with at and add their
 * faces in local coordinates. The terrain takes its heights from groundHeight, whereas paths and
 * furniture are simply placed at height 0 and so rely on the ground being flat there.
 */
#include "recipe/Models.h"

namespace Kesto::Sample {

using namespace Paints;
using Campus::Plot;

namespace {

// The half axes of an ellipse. The 1 leaves heights alone and spares distanceFromLake a division
// by zero.
constexpr Vec lakeAxes{Campus::lakeHalfWidth, 1, Campus::lakeHalfDepth};

/// Rings round the lake, close together at its shore and ever wider out to the hills.
void terrain(const Builder& ground)
{
    constexpr int sides = 256;
    // Ring 1 is the shore. The height's change over one step in x and one in z makes the slope,
    // and up minus slope stands square to the ground, though not at unit length.
    const auto vertex = [](float ring, int side) {
        Vec place = Campus::lakeCentre + heading(2 * pi * float(side) / sides) * lakeAxes * ring;
        place.y = groundHeight(place);
        const Vec slope(groundHeight(place + Vec(1, 0, 0)) - place.y, 0, groundHeight(place + Vec(0, 0, 1)) - place.y);
        return std::pair(place, up - slope);
    };
    // The bank rises between 0.97 and 1.02, so rings grow by only 1% until 1.04: 0.96, 0.97, 0.98.
    // Beyond, at 6%, a ring at 40 is followed by one at 42.4.
    for (float inner = 0.96f, outer = 0; inner < 45; inner = outer) {
        outer = inner * (inner < 1.04f ? 1.01f : 1.06f);
        for (int side = 0; side < sides; ++side) {
            const auto a = vertex(inner, side), b = vertex(inner, side + 1);
            const auto c = vertex(outer, side + 1), d = vertex(outer, side);
            const Paint paint = inner < 0.995f ? gravel.times(0.5f) : grass;
            ground.add({{a.first, b.first, c.first}, {a.second, b.second, c.second}, paint});
            ground.add({{a.first, c.first, d.first}, {a.second, c.second, d.second}, paint});
        }
    }
    // The water reaches 1.05, past the end of the bank at 1.02, so that the ground and not the
    // disc's rim draws the shoreline.
    ground.at(Campus::lakeCentre).scaled(lakeAxes).lathe({{1.05f, 0}, {0, 0}}, water);
    ground.at(Campus::island).lathe(Builder::dome(13, 1.2f, -0.7f), grass);
}

void path(const Builder& ground, const Plot& plot, Paint paint)
{
    // The wider, lower slab shows as a kerb of 0.16 round the path. Paving ends 0.005 above
    // gravel, so the two do not share a plane where they cross.
    ground.slab(plot, 0.16f, 0, 0.02f, stone.times(0.85f));
    ground.slab(plot, 0, 0, paint.material == Material::paving ? 0.03f : 0.025f, paint);
}

void circus(const Builder& centre, float radius, Paint paint)
{
    centre.lathe({{radius + 0.16f, 0.02f}, {0, 0.02f}}, stone.times(0.85f), 96);
    centre.lathe({{radius, 0.03f}, {0, 0.03f}}, paint, 96);
}

void paths(const Builder& ground)
{
    const Plot& court = Campus::court;
    const Plot& walk = Campus::cherryWalk;
    path(ground, Campus::avenue, paving);
    path(ground, Campus::crossing, paving);
    path(ground, {court.west - 7, court.north - 3, court.east + 8, court.north + 2}, paving);
    path(ground, {court.west - 7, walk.north, court.west, court.north}, paving);
    path(ground, {court.east, walk.north, court.east + 4, court.north}, paving);
    path(ground, Campus::promenade, gravel);
    path(ground, walk, gravel);
    circus(ground.at(Campus::fountain), 9.5f, paving);
    circus(ground.at(Campus::sundial), 6.5f, paving);
    path(ground.at(Campus::observatory, pi / 4), {-1.2f, -17, 1.2f, -5}, gravel);
}

void fountain(const Builder& centre)
{
    centre.lathe({{4.3f, 0}, {4.3f, 0.12f}, {4.1f, 0.16f}, {4.08f, 0.45f}, {4.22f, 0.5f}, {4.24f, 0.58f},
                     {4.15f, 0.64f}, {3.8f, 0.64f}, {3.75f, 0.3f}},
        stone.times(0.7f), 72);
    // At height 0.42 the basin's inner wall has a radius of about 3.77, so a disc of 3.8 leaves no
    // gap.
    centre.lathe({{3.8f, 0.42f}, {0, 0.42f}}, {Material::water, {0.02f, 0.13f, 0.14f}});
    centre.lathe(
        {{0.85f, 0.3f}, {0.8f, 0.7f}, {0.45f, 0.85f}, {0.3f, 1.1f}, {0.42f, 1.4f}, {0.32f, 1.6f}, {0.9f, 1.72f},
            {1.45f, 1.92f}, {1.7f, 2.15f}, {1.78f, 2.2f}, {1.7f, 2.26f}, {0.3f, 2.2f}, {0.18f, 2.5f}, {0.26f, 2.8f},
            {0.16f, 3.05f}, {0.55f, 3.18f}, {0.8f, 3.38f}, {0.78f, 3.44f}, {0.14f, 3.4f}, {0.08f, 3.8f}, {0, 3.85f}},
        copper.times(0.4f), 48);
}

void lampPost(const Builder& foot)
{
    foot.lathe({{0.17f, 0}, {0.16f, 0.25f}, {0.1f, 0.35f}, {0.085f, 0.95f}, {0.11f, 1}, {0.055f, 1.1f}, {0.04f, 3},
                   {0.13f, 3.15f}},
        iron, 12);
    foot.lathe({{0.12f, 3.15f}, {0.22f, 3.6f}}, white, 6);
    foot.lathe({{0, 3.6f}, {0.29f, 3.6f}, {0.06f, 3.82f}, {0, 4}}, iron, 6);
    for (int bar = 0; bar < 6; ++bar) {
        const Vec outward = heading(float(bar) * pi / 3);
        foot.rod(outward * 0.12f + up * 3.15f, outward * 0.22f + up * 3.6f, 0.012f, iron);
    }
}

/// The sitter faces -z.
void bench(const Builder& foot)
{
    // Slats 0.09 wide at steps of 0.115 leave gaps of 0.025. Those of the back climb in a space
    // that leans by 0.2 radians.
    for (int slat = 0; slat < 4; ++slat) {
        const float offset = 0.115f * float(slat);
        foot.box({-0.9f, 0.43f, offset - 0.25f}, {0.9f, 0.465f, offset - 0.16f}, plank);
        foot.at({0, 0.52f, 0.22f}).pitched(0.2f).box({-0.9f, offset, 0}, {0.9f, offset + 0.09f, 0.03f}, plank);
    }
    for (const float x : {-0.82f, 0.82f}) {
        foot.rod({x, 0, -0.25f}, {x, 0.66f, -0.22f}, 0.025f, iron);
        foot.rod({x, 0, 0.2f}, {x, 0.95f, 0.36f}, 0.025f, iron);
        foot.rod({x, 0.66f, -0.26f}, {x, 0.66f, 0.3f}, 0.025f, iron);
        foot.rod({x, 0.41f, -0.24f}, {x, 0.41f, 0.26f}, 0.025f, iron);
    }
}

void furniture(const Builder& ground)
{
    for (const float hand : {-1.0f, 1.0f}) {
        for (const float z : {-41.0f, -27.0f, -7.0f, 18.0f, 26.0f})
            lampPost(ground.at({hand * 2.7f, 0, z}));
        lampPost(ground.at({hand * 19, 0, Campus::fountain.z + 2.2f}));
        bench(ground.at({hand * 8, 0, Campus::cherryWalk.south - 0.8f}));
    }
    // The first at turns about the fountain, and the second goes 8.8 out along the turned z axis:
    // inside the circus of 9.5 and up on its 0.03 of paving. As a sitter faces -z, the bench looks
    // at the centre.
    for (const float angle : {0.25f, 0.75f, -0.25f, -0.86f})
        bench(ground.at(Campus::fountain, angle * pi).at({0, 0.03f, 8.8f}));
    for (const float x : {46.5f, 61.5f}) {
        bench(ground.at({x - 7.5f, 0, Campus::cherryWalk.north + 0.8f}));
        lampPost(ground.at({x - 7.5f, 0, Campus::cherryWalk.south - 0.6f}));
    }
    for (const float angle : {0.55f, 0.95f})
        bench(ground.at(Campus::sundial, angle * pi).at({0, 0.03f, 5.7f}));
}

void jetty(const Builder& ground)
{
    const Plot& deck = Campus::jetty;
    // The fixed seed gives the same boards on each run.
    Random random(5);
    for (float z = deck.south; z < deck.north; z += 0.2f)
        ground.box({deck.west - random(0, 0.04f), 0.12f, z}, {deck.east + random(0, 0.04f), 0.18f, z + 0.186f},
            plank.times(random(0.6f, 1.3f)));
    // A dark slab, level with the undersides of the boards at 0.12, shows through the gaps of
    // 0.014 between them.
    ground.slab(deck, -0.1f, -0.05f, 0.12f, plank.times(0.2f));
    for (const float x : {deck.west, deck.east}) {
        for (float z = deck.south + 0.1f; z < deck.north; z += 3.9f) {
            ground.rod({x, -1, z}, {x, 0.85f, z}, 0.11f, 0.1f, {Material::bark, plank.colour * 0.8f}, 16);
            ground.at({x, 0.85f, z}).lathe(Builder::dome(0.115f, 0.06f, 0), white);
        }
    }
    const float level = Campus::lakeCentre.y;
    hull(ground.at({deck.west - 1.5f, level, -65}, 0.1f), {0.5f, 0.04f, 0.03f});
    hull(ground.at({deck.east + 1.5f, level, -62.5f}, -0.15f), {0.01f, 0.3f, 0.45f});
    hull(ground.at({deck.west - 1.6f, level, -57}, 0.2f), white.colour);
}

void armillarySphere(const Builder& foot)
{
    foot.block(0.8f, 0.8f, 0, 0.2f, stone);
    foot.lathe(
        {{0.32f, 0.2f}, {0.18f, 0.35f}, {0.26f, 0.6f}, {0.14f, 0.95f}, {0.3f, 1.1f}, {0.3f, 1.16f}, {0, 1.16f}}, stone);
    // At this height the upright ring of radius 0.56 just touches the top of the foot: 1.72 - 0.56
    // = 1.16.
    const Builder centre = foot.at({0, 1.72f, 0});
    // Rings and rods hung on this builder tilt together, so a change of the angle keeps them
    // aligned with the axis.
    const Builder polar = centre.pitched(0.66f);
    centre.rolled(pi / 2).band(0.56f, 0.05f, 0.03f, gold);
    polar.band(0.52f, 0.015f, 0.12f, gold);
    polar.pitched(pi / 2).band(0.52f, 0.03f, 0.03f, gold);
    polar.rolled(0.41f).band(0.48f, 0.015f, 0.06f, copper);
    polar.rod(up * -0.75f, up * 0.75f, 0.012f, gold);
    polar.rod(up * 0.72f, up * 0.9f, 0.05f, 0.002f, gold);
    centre.ball({}, 0.07f, gold);
}

} // namespace

// A ratio rather than a length: 1 on the shore, less on the water, and 2 at twice the shore's
// distance in the same direction.
float distanceFromLake(Vec place)
{
    return length((place - Campus::lakeCentre) * Vec(1, 0, 1) / lakeAxes);
}

float groundHeight(Vec place)
{
    // Callers pass points of different heights, which would otherwise change the noise and the
    // distance for one and the same spot.
    place.y = 0;
    // The lake bed lies at -0.8 up to 0.97, and the bank ends at 0 from 1.02 on.
    const float bank = 0.8f * (smoothstep(0.97f, 1.02f, distanceFromLake(place)) - 1);
    const float away = distance(place, Vec(0, 0, -55));
    const float hills = smoothstep(0.25f, 0.85f, fractalNoise(place / 620.0f + 3.0f, 4));
    // Hills are nil within 170 of (0, 0, -55), which keeps the ground there flat, and add at most
    // 60 + 230 from 2600 on.
    return bank + hills * (60 * smoothstep(170.0f, 700.0f, away) + 230 * smoothstep(700.0f, 2600.0f, away));
}

// Each side is a net of ribs along z and strakes from the keel up to the rim, mirrored by hand.
// The stern is at z = -2 and the bow at z = 2. Height 0 belongs at the water's level, and the keel
// at the stern lies 0.13 below it.
void hull(const Builder& boat, Colour colour)
{
    constexpr int ribs = 14;
    constexpr int strakes = 6;
    const auto point = [](int rib, int strake, float hand) {
        const float along = float(rib) / ribs;
        const float angle = pi / 2 * float(strake) / strakes;
        // The sine's angle runs from 0.75 to pi, so half the width is 0.51 at the stern, swells to
        // 0.75 and closes to 0 at the bow.
        const float beam = 0.75f * std::sin(mix(0.75f, pi, along * std::sqrt(along)));
        const float sheer = 0.42f + 0.2f * along * along;
        return Vec(hand * beam * std::sqrt(std::sin(angle)), sheer - 0.55f * std::cos(angle), 4 * along - 2);
    };
    for (const float hand : {-1.0f, 1.0f}) {
        for (int strake = 0; strake < strakes; ++strake) {
            const Paint paint = strake == strakes - 1 ? white : Paint{Material::plain, colour};
            for (int rib = 0; rib < ribs; ++rib) {
                boat.quad(point(rib, strake, hand), point(rib + 1, strake, hand), point(rib + 1, strake + 1, hand),
                    point(rib, strake + 1, hand), paint);
            }
            // A fan from the middle of the rim closes the broad stern. The bow needs none, as its
            // width is 0.
            boat.triangle(point(0, strake, hand), point(0, strake + 1, hand), point(0, strakes, 0), paint);
        }
        for (int rib = 0; rib < ribs; ++rib) {
            boat.rod(point(rib, strakes, hand), point(rib + 1, strakes, hand), 0.035f, 0.035f, oak, 5);
            // Ribs 1, 5, 9 and 13 carry seats, one strake below the rim; the others get floor
            // boards at strake 3. Hand 0 puts the inner edge on the middle line, where both halves
            // meet.
            const bool isSeat = rib % 4 == 1;
            const int level = isSeat ? 5 : 3;
            boat.quad(point(rib, level, hand), point(rib + 1, level, hand), point(rib + 1, level, 0),
                point(rib, level, 0), isSeat ? oak.times(1.5f) : plank);
        }
    }
}

void buildGrounds(const Builder& ground)
{
    terrain(ground);
    paths(ground);
    fountain(ground.at(Campus::fountain));
    furniture(ground);
    jetty(ground);
    armillarySphere(ground.at(Campus::sundial));
}

} // namespace Kesto::Sample
