/*
 * Furnishes the library's interior: floor and rugs, book-lined walls with a gallery, tables,
 * chandeliers, a coffered ceiling and a few exhibits. buildReadingRoom sets up a frame at floor
 * level and places the pieces in it, each drawn around its own origin. One seeded generator passes
 * through everything that holds books, so the room is the same each time, but adding a draw
 * anywhere alters what follows.
 */
#include "recipe/Architecture.h"
#include "recipe/Models.h"

namespace Kesto::Sample {

using namespace Paints;

namespace {

// Lies 0.5 inside the library's outline on every side. Bays are measured from the outline instead,
// so the two must not be mixed up.
constexpr Campus::Plot room{Campus::library.west + 0.5f, Campus::library.south + 0.5f, Campus::library.east - 0.5f,
    Campus::library.north - 0.5f};
constexpr float height = libraryCeiling - libraryFloor;
constexpr float bayLength = Campus::library.depth() / 7;
constexpr Paint plaster{Material::plain, {0.78f, 0.72f, 0.6f}};

Paint binding(Random& random)
{
    constexpr std::array<Colour, 7> leathers{{{0.33f, 0.035f, 0.03f}, {0.03f, 0.14f, 0.08f}, {0.03f, 0.07f, 0.2f},
        {0.42f, 0.24f, 0.09f}, {0.16f, 0.06f, 0.03f}, {0.6f, 0.5f, 0.33f}, {0.25f, 0.05f, 0.03f}}};
    // The upper bound is never reached, so the index runs from 0 to 6.
    return {Material::plain, leathers[size_t(random(0, leathers.size()))] * random(0.7f, 1.2f)};
}

void books(const Builder& shelf, float half, Random& random)
{
    // At least 0.1 is left when a set begins and no book is thicker than 0.075, so each pass
    // places a volume and moves on. A margin below 0.075 could stall the loop.
    for (float x = -half; x < half - 0.1f; x += random() < 0.15f ? 0.08f : 0) {
        const Paint paint = binding(random);
        const float tall = random(0.23f, 0.35f);
        const float thick = random(0.04f, 0.075f);
        const float front = random(-0.34f, -0.29f);
        // One to five volumes share a binding and a size, cut short where the shelf ends.
        for (int volume = int(random(1, 6)); volume > 0 && x < half - thick; --volume, x += thick) {
            shelf.box({x, 0, front}, {x + thick - 0.006f, tall, -0.05f}, paint);
            for (const float y : {tall * 0.2f, tall * 0.75f}) {
                // The gold bands sit just in front of the spine, so the two surfaces do not
                // coincide.
                const Vec left(x, y, front - 0.002f);
                const Vec right = left + Vec(thick - 0.006f, 0, 0);
                shelf.quad(left, right, right + up * 0.014f, left + up * 0.014f, {Material::plain, gold.colour});
            }
        }
    }
}

/// Its back lies in the frame's plane, and it faces -z.
void bookcase(const Builder& frame, float width, int shelves, Random& random)
{
    // Leaves 0.385 above each board, enough for the tallest book at 0.35.
    constexpr float spacing = 0.42f;
    const float half = width / 2;
    const float top = 0.25f + spacing * float(shelves);
    frame.box({-half, 0, -0.06f}, {half, top, 0}, oak.times(0.4f));
    frame.box({-half, 0, -0.43f}, {half, 0.22f, 0}, oak);
    frame.box({-half - 0.03f, top - 0.04f, -0.48f}, {half + 0.03f, top + 0.16f, 0}, oak);
    for (const float hand : {-1.0f, 1.0f})
        frame.box({hand * half, 0, -0.41f}, {hand * (half - 0.07f), top, 0}, oak);
    for (int index = 0; index < shelves; ++index) {
        const Builder shelf = frame.at({0, 0.25f + spacing * float(index), 0});
        shelf.box({-half, -0.035f, -0.38f}, {half, 0, 0}, oak);
        // The inset keeps the books clear of the side panels, which are 0.07 thick.
        books(shelf, half - 0.08f, random);
    }
}

void galleriedWall(const Side& side, Random& random)
{
    constexpr float gallery = 3.6f;
    // Rounds down, then widens the cases to fill the wall: a length of 12 gives seven of 1.71. The
    // wall must be at least 1.6 long, or the count is zero and the width has no value.
    const int count = int(side.length / 1.6f);
    const float width = side.length / float(count);
    const float half = side.length / 2;
    side.frame.box({-half, 0, -0.04f}, {half, height, 0}, plaster);
    for (int index = 0; index < count; ++index) {
        const float x = (float(index) + 0.5f) * width - half;
        // Seven shelves and the cornice reach 3.35, just under the gallery's floor at 3.36. An
        // eighth would break through it.
        bookcase(side.frame.at({x, 0, -0.04f}), width, 7, random);
        bookcase(side.frame.at({x, gallery, -0.04f}), width, 7, random);
    }
    side.frame.box({-half, gallery - 0.24f, -1.4f}, {half, gallery, 0}, oak);
    side.frame.rod({-half, gallery + 0.95f, -1.33f}, {half, gallery + 0.95f, -1.33f}, 0.04f, gold);
    for (float x = -half; x < half; x += 0.2f)
        side.frame.at({x, gallery, -1.33f}).block(0.02f, 0.02f, 0, 0.95f, iron);
}

void legs(const Builder& centre, float halfWidth, float halfDepth, float top, float radius)
{
    for (const float x : {-halfWidth, halfWidth}) {
        // Legs taper to 0.6 of their radius at the foot. Callers let the tops end inside the seat
        // or table top, so no gap shows.
        for (const float z : {-halfDepth, halfDepth})
            centre.rod({x, 0, z}, {x, top, z}, radius * 0.6f, radius, oak.times(0.7f));
    }
}

void chair(const Builder& seat)
{
    constexpr Paint leather{Material::plain, {0.25f, 0.035f, 0.03f}};
    legs(seat, 0.19f, 0.19f, 0.44f, 0.028f);
    seat.block(0.46f, 0.46f, 0.42f, 0.48f, leather);
    for (const float x : {-0.2f, -0.07f, 0.07f, 0.2f})
        seat.rod({x, 0.45f, -0.21f}, {x, 0.92f, -0.28f}, 0.016f, oak);
    seat.box({-0.23f, 0.86f, -0.3f}, {0.23f, 0.97f, -0.26f}, oak);
}

void table(const Builder& centre, Random& random)
{
    legs(centre, 1.25f, 0.45f, 0.72f, 0.06f);
    centre.block(2.8f, 1.2f, 0.7f, 0.77f, oak.times(1.2f));
    // Stands 0.005 proud of the wood, so the inlay shows. Lamps and books rest at this height.
    centre.block(2.5f, 0.9f, 0.7f, 0.775f, {Material::polished, {0.02f, 0.1f, 0.06f}});
    for (const float x : {-0.7f, 0.7f}) {
        const Builder lamp = centre.at({x, 0.775f, 0});
        lamp.lathe({{0.09f, 0}, {0.07f, 0.025f}, {0.014f, 0.05f}, {0.014f, 0.4f}}, gold);
        lamp.lathe(Builder::dome(0.17f, 0.13f, 0.34f), {Material::lamp, {0.02f, 0.27f, 0.08f}});
        // The half turn seats a second reader opposite the first.
        for (const float yaw : {0.0f, pi}) {
            const Builder place = centre.at({x, 0, 0}, yaw);
            chair(place.at({0, 0, random(-0.9f, -0.7f)}, random(-0.2f, 0.2f)));
            // Each further book has a 55% chance, and the height limit stops the pile at four.
            for (float y = 0.775f; random() < 0.55f && y < 0.95f; y += 0.045f)
                place.at({0.3f, y, -0.33f}, random(-0.5f, 0.5f)).block(0.2f, 0.28f, 0, 0.043f, binding(random));
        }
    }
}

void chandelier(const Builder& hook)
{
    const Builder ring = hook.at({0, -3.2f, 0});
    ring.band(1, 0.05f, 0.07f, gold);
    // Runs from the point where the stays meet up to the hook, 3.2 above the ring. Every second
    // lamp has a stay.
    ring.rod(up * 1.2f, up * 3.2f, 0.02f, iron);
    for (int index = 0; index < 10; ++index) {
        const Vec place = heading(float(index) * pi / 5) * 0.98f;
        ring.ball(place + up * 0.14f, 0.11f, {Material::lamp, {4, 3.1f, 1.8f}});
        if (index % 2)
            ring.rod(place, up * 1.2f, 0.01f, iron);
    }
}

void cofferedCeiling(const Builder& floor)
{
    floor.slab(room, 0, height, height + 0.05f, {Material::plain, {0.1f, 0.25f, 0.42f}});
    const float across = room.width() / 5;
    const float along = bayLength / 2;
    const auto beam = [&](const Campus::Plot& line) {
        // Three layers, wider and thinner towards the ceiling, form the stepped moulding of a
        // beam.
        floor.slab(line, 0.16f, height - 0.42f, height, plaster);
        floor.slab(line, 0.3f, height - 0.16f, height, plaster);
        floor.slab(line, 0.35f, height - 0.06f, height, gold);
    };
    // The extra 0.1 keeps rounding from losing the beam at the east wall.
    for (float x = room.west; x < room.east + 0.1f; x += across)
        beam({x, room.south, x, room.north});
    // The last pass reaches the library's north edge, outside the room. It adds no beam, but the
    // final row of rosettes, which hang half a step back.
    for (float z = Campus::library.south + along; z < room.north + 1; z += along) {
        if (z < room.north)
            beam({room.west, z, room.east, z});
        for (float x = room.west + across / 2; x < room.east; x += across)
            floor.at({x, height, z - along / 2}).lathe(Builder::dome(0.2f, -0.1f, 0), gold, 12);
    }
}

void exhibits(const Builder& ground)
{
    const Builder globe = ground.at(Campus::globe);
    globe.ball({}, 0.42f, {Material::globe, {0.08f, 0.25f, 0.33f}}, 40);
    globe.pitched(pi / 2).rolled(0.4f).band(0.47f, 0.03f, 0.02f, gold);
    globe.band(0.58f, 0.1f, 0.035f, oak);
    for (int leg = 0; leg < 3; ++leg) {
        const Vec outward = heading(float(leg) * 2 * pi / 3);
        // The exhibits are placed from the ground, not the floor, so the difference in height
        // brings the legs down to the floor.
        globe.rod(outward * 0.53f, outward * 0.45f + up * (libraryFloor - Campus::globe.y), 0.04f, 0.025f, oak);
    }

    const Builder board = ground.at(Campus::board);
    const Vec corner(Campus::boardWidth / 2, Campus::boardHeight / 2, 0);
    // The oak begins 0.01 behind the panel's front, which leaves the navy face uncovered at z = 0.
    board.box(-corner - Vec(0.1f, 0.1f, -0.01f), corner + 0.1f, oak);
    board.box(-corner, corner + Vec(0, 0, 0.05f), navy);
    for (const float x : {-1.0f, 1.0f}) {
        const Builder post = board.at({x, libraryFloor - Campus::board.y, 0.06f});
        post.block(0.09f, 0.07f, 0, 1.2f, oak);
        post.block(0.11f, 0.8f, 0, 0.09f, oak);
    }
}

} // namespace

void buildReadingRoom(const Builder& ground)
{
    Random random(3);
    const Builder floor = ground.at(up * libraryFloor);
    const float aisle = room.centre().x;
    floor.slab(room, 0, -0.1f, 0, {Material::parquet, {0.36f, 0.18f, 0.07f}});
    // The rug is three slabs, each smaller and 0.002 higher than the one before, so the lower ones
    // show as borders.
    const Campus::Plot runner{aisle - 0.8f, room.south + 2, aisle + 0.8f, room.north - 2};
    floor.slab(runner, 0.2f, 0, 0.006f, {Material::gravel, {0.03f, 0.05f, 0.12f}});
    floor.slab(runner, 0.05f, 0, 0.008f, {Material::gravel, {0.55f, 0.36f, 0.12f}});
    floor.slab(runner, 0, 0, 0.01f, {Material::gravel, {0.15f, 0.022f, 0.025f}});
    galleriedWall({floor.at({room.east, 0, room.centre().z}, pi / 2), room.depth()}, random);
    galleriedWall({floor.at({aisle, 0, room.north}), room.width()}, random);
    for (int bay = 0; bay < 7; ++bay) {
        const float z = Campus::library.south + bayLength * (float(bay) + 0.5f);
        // These cases stand on the lines between bays. The door is in the middle of the fourth
        // bay, so it falls between two of them.
        if (bay > 0)
            bookcase(floor.at({room.west, 0, z - bayLength / 2}, -pi / 2), 1.8f, 7, random);
        if (bay % 2)
            chandelier(floor.at({aisle, height, z}));
        for (const float x : {aisle - 3.4f, aisle + 3.2f}) {
            // Compared at the globe's own height, so that only the distance across the floor
            // counts. A table closer than 2.4 is left out.
            if (distance(Vec(x, Campus::globe.y, z), Campus::globe) > 2.4f)
                table(floor.at({x, 0, z}), random);
        }
    }
    door(floor.at({room.west, 0, room.centre().z}, -pi / 2), 2.4f, 3.4f, oak);
    cofferedCeiling(floor);
    exhibits(ground);
}

} // namespace Kesto::Sample
