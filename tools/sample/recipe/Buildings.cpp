/*
 * Puts up the campus buildings, each from its plot or position in Campus and the pieces in
 * Architecture. buildBuildings calls one function per building, and each adds to the list behind
 * the same ground frame without needing another's result. Within a building the heights are
 * chained by hand: a storey begins where the one below ends, and roofs and railings begin on top
 * of a cornice, 0.6 above the height it was given. Changing one height therefore means following
 * it upwards through the calls.
 */
#include "recipe/Architecture.h"
#include "recipe/Models.h"

namespace Kesto::Sample {

using namespace Paints;
using Campus::Plot;

namespace {

// A negative margin shrinks the plot.
Plot grown(const Plot& plot, float margin)
{
    return {plot.west - margin, plot.south - margin, plot.east + margin, plot.north + margin};
}

void brickRange(const Builder& ground, const Plot& plot)
{
    ground.slab(plot, 0.12f, 0, 0.9f, ashlar);
    // The storeys meet at 4.6 and 8.6. The arch here ends at 3.2 + 0.8 = 4, below the storey's
    // top.
    walls(ground, plot, {0, 4.6f, 1.4f, 3.2f, 1.6f, true}, 3.5f, brick);
    walls(ground, plot, {4.6f, 8.6f, 5.5f, 7.8f, 1.45f}, 3.5f, brick);
    walls(ground, plot, {8.6f, 11.6f, 9.2f, 10.9f, 1.45f}, 3.5f, brick);
    ground.slab(plot, 0.1f, 4.55f, 4.85f, stone);
    quoins(ground, plot, 11.7f);
    // Ends at 12.2, the height from which foundersHall starts its gables and roof.
    cornice(ground, plot, 11.6f);
}

void foundersHall(const Builder& ground)
{
    const Plot& hall = Campus::foundersHall;
    constexpr float wingWidth = 10.5f;
    for (const float hand : {-1.0f, 1.0f}) {
        // Both halves are built from the eastern coordinates, one of them mirrored in x. This fits
        // only while hall and tower are centred on x = 0.
        const Builder half = ground.scaled({hand, 1, 1});
        const Plot link{Campus::tower.east, hall.south, hall.east - wingWidth, hall.north};
        // Stands 2 further south than the link, so the wing projects.
        const Plot wing{link.east, hall.south - 2, hall.east, hall.north};
        brickRange(half, link);
        brickRange(half, wing);
        const Builder front = sidesOf(half, wing)[0].frame;
        gable(front, wingWidth + 0.6f, wing.depth(), 12.2f, 4.2f, brick, slate);
        // Turns the vertical axis out of the wall, so that the ring and the glass lie flat against
        // the gable.
        const Builder oculus = front.at({0, 13.7f, 0}).pitched(-pi / 2);
        oculus.band(0.85f, 0.22f, 0.25f, stone);
        oculus.lathe({{0.7f, 0.03f}, {0, 0.03f}}, {Material::glass, Colour(0.015f)});
        for (const float x : {7.0f, 11.7f, 16.4f}) {
            const Builder dormer = half.at({x, 0, hall.south + 0.9f});
            wall({dormer, 1.7f}, {12.5f, 14.3f, 13.1f, 14.2f, 1}, 1, white);
            // Starts at depth 0.3, just behind the dormer's glass at 0.2.
            dormer.box({-0.85f, 12.5f, 0.3f}, {0.85f, 14.3f, 3}, slate);
            gable(dormer, 1.9f, 4, 14.3f, 0.7f, white, slate);
        }
        for (const float x : {9.3f, 18.5f})
            chimney(half.at({x, 0, hall.centre().z}), 15, 19);
    }
    ground.slab({-4, hall.south + 1, 4, hall.north}, 0, 0, 12.2f, brick);
    // One roof spans both halves and so uses the unmirrored ground. Its southern edge leaves out
    // the wings' projection, which their own gables cover.
    hippedRoof(ground, grown({hall.west + 1, hall.south, hall.east - 1, hall.north}, 0.1f), 12.2f, 4.1f, slate);
}

void clockFace(const Builder& wall)
{
    // Marks and hands use this upright frame; the round parts use the dial, whose axis points out
    // of the wall. The layers stand ever further out: face at 0.1, rings at 0.13, marks at 0.14,
    // hour hand up to 0.2, minute hand up to 0.24 and hub at 0.27.
    const Builder centre = wall.at({0, Campus::clock.y, 0});
    const Builder dial = centre.pitched(-pi / 2);
    dial.band(2.25f, 0.28f, 0.5f, stone);
    dial.lathe({{2, 0.1f}, {0, 0.1f}}, navy, 48);
    dial.band(1.93f, 0.06f, 0.26f, gold);
    dial.band(1.3f, 0.035f, 0.26f, gold);
    for (int hour = 0; hour < 12; ++hour) {
        // Every third mark is the wider one.
        const float half = hour % 3 ? 0.04f : 0.09f;
        centre.rolled(float(hour) * pi / 6).box({-half, 1.38f, -0.14f}, {half, 1.8f, 0}, gold);
    }
    // Negative angles turn clockwise as seen from outside. The hands show ten to four: 3.83
    // twelfths of a turn for the hour, 10 twelfths for fifty minutes.
    centre.rolled(-3.83f * pi / 6).box({-0.08f, -0.3f, -0.2f}, {0.08f, 1.15f, -0.17f}, gold);
    centre.rolled(-10 * pi / 6).box({-0.05f, -0.4f, -0.24f}, {0.05f, 1.7f, -0.21f}, gold);
    dial.band(0.16f, 0.16f, 0.54f, gold);
}

void clockTower(const Builder& ground)
{
    const Plot& shaft = Campus::tower;
    ground.slab(shaft, 0.1f, 0, 6, ashlar);
    ground.slab(shaft, 0.25f, 6, 6.3f, stone);
    walls(ground, shaft, {6.3f, 12, 7.3f, 10, 2.2f, true}, 8, brick);
    walls(ground, shaft, {12, 18, 13.4f, 15.8f, 1.1f, true}, 4, brick);
    // This band and the next cover the joints between storeys at 12 and 18.
    ground.slab(shaft, 0.12f, 11.9f, 12.2f, stone);
    ground.slab(shaft, 0.25f, 17.8f, 18.2f, stone);
    ground.slab(shaft, 0, 18, 23.6f, brick);
    quoins(ground, shaft, 23.6f);
    cornice(ground, shaft, 23.5f);
    for (const Side& side : sidesOf(ground, shaft))
        clockFace(side.frame);
    // Stands on the cornice, which ends at 24.1. A margin of 0.45 keeps it 0.1 inside the
    // cornice's edge of 0.55.
    for (const Side& side : sidesOf(ground, grown(shaft, 0.45f)))
        balustrade(side, 24.1f);
    const Builder front = sidesOf(ground, shaft)[0].frame;
    // Moved out by 0.1 to the face of the plinth, and up by 0.45 to the top of the steps below.
    door(front.at({0, 0.45f, -0.1f}), 2.6f, 3.7f, navy);
    steps(front.at({0, 0, -0.1f}), 6, 0.45f);

    const Plot belfry = grown(shaft, -1.3f);
    // Open infill leaves the shape at the tower's axis in view through the arches.
    walls(ground, belfry, {24, 29.6f, 25.2f, 27.6f, 1.4f, true, Infill::open}, 2.7f, ashlar);
    cornice(ground, belfry, 29.6f);
    const Builder axis = ground.at(shaft.centre());
    axis.lathe(
        {{1, 26}, {0.7f, 26.5f}, {0.55f, 27.4f}, {0.3f, 27.8f}, {0.05f, 27.9f}, {0.05f, 29.6f}}, gold.times(0.5f));
    // Begins at 30.2, on top of the belfry's cornice.
    axis.lathe({{3, 30.2f}, {2.9f, 30.9f}, {2.5f, 31.8f}, {1.8f, 32.6f}, {1.1f, 33.2f}, {0.7f, 34.1f}, {0.4f, 35.6f},
                   {0.06f, 38.5f}},
        copper);
    axis.ball({0, 38.6f, 0}, 0.32f, gold);
    axis.rod({0, 38, 0}, {0, 40.6f, 0}, 0.05f, gold);
    axis.triangle({-1, 39.9f, 0}, {0.9f, 40.2f, 0}, {0.9f, 39.6f, 0}, gold);
}

void ribbedDome(const Builder& axis, float radius, float base)
{
    const Builder::Profile profile = Builder::dome(radius, radius, base);
    axis.lathe(profile, copper, 48);
    // Sixteen ribs divide the 48 sides evenly, so each follows an edge between facets. A rib is a
    // chain of rods along the same profile, half sunk in the surface.
    for (int rib = 0; rib < 16; ++rib) {
        const Builder turned = axis.at({}, float(rib) * pi / 8);
        for (size_t index = 1; index < profile.size(); ++index)
            turned.rod(Vec(profile[index - 1], 0), Vec(profile[index], 0), radius * 0.016f, copper.times(0.8f));
    }
}

/// A round storey: one bay on each side of a polygon.
void rotunda(const Builder& axis, float radius, int sides, const Storey& storey, Paint paint)
{
    for (int side = 0; side < sides; ++side) {
        // Turns first and then steps outwards, so each wall faces away from the axis.
        const Builder frame = axis.at({}, 2 * pi * float(side) / float(sides)).at({0, 0, -radius});
        // The side of a polygon whose walls lie at distance radius from the axis: 4.8 with 12
        // sides gives 2 * 4.8 * tan(15 degrees) = 2.57.
        wall({frame, 2 * radius * std::tan(pi / float(sides))}, storey, 1, paint);
    }
    const float top = storey.top;
    // The corners lie further out than radius: 4.97 for the case of 4.8 and 12 sides. The extra
    // 0.2 covers them; fewer sides would need more.
    axis.lathe({{radius + 0.2f, top - 0.3f}, {radius + 0.25f, top}, {radius + 0.6f, top + 0.15f},
                   {radius + 0.6f, top + 0.35f}, {0, top + 0.4f}},
        stone, 48);
}

void library(const Builder& ground)
{
    const Plot& plot = Campus::library;
    // Stops 0.01 short of the floor, because its margin reaches under the portico, whose top is at
    // libraryFloor.
    ground.slab(plot, 0.15f, 0, libraryFloor - 0.01f, ashlar);
    walls(ground, plot, {0, libraryCeiling + 0.1f, 2.5f, 7.2f, 2.4f, true, Infill::barsOnly}, 4.8f, ashlar);
    cornice(ground, plot, libraryCeiling + 0.1f);
    for (const Side& side : sidesOf(ground, plot))
        balustrade(side, libraryCeiling + 0.7f);
    // Shrunk by 1 so that the eaves stay behind the balustrade.
    hippedRoof(ground, grown(plot, -1), libraryCeiling + 0.7f, 2.4f, copper);
    const Builder axis = ground.at(plot.centre());
    rotunda(axis, 4.8f, 12, {10.6f, 16.4f, 13.4f, 15, 1.1f, true}, ashlar);
    ribbedDome(axis, 4.8f, 16.7f);
    // Starts 0.2 below the dome's crown at 16.7 + 4.8 = 21.5, leaving no gap.
    axis.lathe({{0.9f, 21.3f}, {0.8f, 22.6f}, {1.05f, 22.7f}, {0.4f, 23.3f}, {0, 24.6f}}, stone);

    constexpr float depth = 4;
    // The west side, moved out by depth: z = 0 is the portico's front edge and z = depth the
    // library's wall.
    const Builder portico = sidesOf(ground, plot)[1].frame.at({0, 0, -depth});
    portico.box({-7.6f, 0, 0}, {7.6f, libraryFloor, depth}, stone);
    steps(portico, 15.2f, libraryFloor);
    // Centred on the portico, with the outermost columns at -6.625 and 6.625.
    for (int index = 0; index < 6; ++index)
        column(portico.at({(float(index) - 2.5f) * 2.65f, libraryFloor, 0.8f}), 0.48f, 8);
    portico.box({-7.2f, 8.9f, 0.25f}, {7.2f, 10, depth}, ashlar);
    // The plot here is in the portico's own frame, not in campus coordinates.
    cornice(portico, {-7.2f, 0.25f, 7.2f, depth - 0.6f}, 9.91f);
    // The roof runs on past the library's wall, to 3.2 behind it.
    gable(portico.at({0, 0, 0.2f}), 15, depth + 3, 10.5f, 2.9f, ashlar, copper);
    portico.at({0, 11.6f, 0.2f}).pitched(pi / 2).band(0.7f, 0.16f, 0.25f, gold);
    door(portico.at({0, libraryFloor, depth}), 2.4f, 3.4f, oak);
}

void weaversRow(const Builder& ground)
{
    constexpr std::array<Paint, 3> finishes{
        {brick, {Material::stone, {0.78f, 0.68f, 0.5f}}, {Material::brick, {0.52f, 0.26f, 0.12f}}}};
    constexpr std::array<Colour, 3> doors{{{0.02f, 0.16f, 0.1f}, {0.4f, 0.03f, 0.03f}, {0.02f, 0.12f, 0.3f}}};
    const Plot& row = Campus::weaversRow;
    constexpr size_t count = 6;
    const float width = row.depth() / count;
    for (size_t index = 0; index < count; ++index) {
        const float south = row.south + width * float(index);
        const Plot house{row.west, south, row.east - 0.6f * float(index % 2), south + width};
        const Paint finish = finishes[index % finishes.size()];
        // Heights alternate by two and finishes by three, so no two of the six houses share both.
        const float eaves = index % 2 ? 7 : 7.6f;
        ground.slab(house, 0.06f, 0, 0.5f, ashlar);
        walls(ground, house, {0, 3.6f, 1.1f, 2.6f, 1.15f}, 2.7f, finish);
        walls(ground, house, {3.6f, eaves, 4.4f, 6.1f, 1.15f}, 2.7f, finish);
        // The east side, where odd houses are set back by 0.6.
        const Builder front = sidesOf(ground, house)[3].frame;
        gable(front, width, house.width(), eaves, 4, finish, {Material::slate, {0.27f, 0.1f, 0.055f}});
        wall({front.at({0, 0, -0.25f}), 1.4f}, {eaves + 0.5f, eaves + 2.3f, eaves + 0.6f, eaves + 1.7f, 1.1f}, 1,
            finish);
        door(front.at({0, 0.15f, 0}), 1.3f, 2.45f, {Material::polished, doors[index % doors.size()]});
        chimney(front.at({0, 0, 5}), eaves + 3, eaves + 5.4f);
    }
}

void boathouse(const Builder& ground)
{
    const Plot& plot = Campus::boathouse;
    constexpr Paint boards{Material::wood, {0.33f, 0.06f, 0.04f}};
    const auto sides = sidesOf(ground, plot);
    // The south side gets two wide open arches, and the other three get glazed windows. All reach
    // down to -1, below the ground's zero level.
    wall(sides[0], {-1, 3.4f, -0.9f, 1.2f, 3, true, Infill::open}, 2, ashlar);
    for (size_t side = 1; side < sides.size(); ++side)
        wall(sides[side], {-1, 3.4f, 1.2f, 2.4f, 1.1f}, 3, ashlar);
    walls(ground, plot, {3.4f, 6, 4.1f, 5.4f, 1.3f}, 3.3f, boards);
    ground.slab(plot, 0.15f, 3.3f, 3.5f, white);
    gable(sides[0].frame, plot.width() + 0.8f, plot.depth(), 6, 3.4f, boards, slate);
    // The pole starts at 9, below the ridge at 6 + 3.4 = 9.4, so its foot is hidden in the roof.
    ground.rod(plot.centre(9), plot.centre(13.5f), 0.05f, white);
    ground.at(plot.centre(12.5f)).triangle({}, up, {2, 0.4f, 0.5f}, {Material::cloth, {0.01f, 0.45f, 0.66f}});
}

void observatory(const Builder& ground)
{
    const Builder axis = ground.at(Campus::observatory, pi / 4);
    axis.lathe({{5.6f, 0}, {5.6f, 0.45f}, {0, 0.45f}}, stone, 48);
    rotunda(axis, 4.6f, 12, {0, 5.4f, 1.7f, 3.6f, 1.05f, true}, brick);
    ribbedDome(axis, 4.6f, 5.75f);
    door(axis.at({0, 0.45f, -4.65f}), 1.6f, 3, navy);
    // Begins 0.1 inside the round base of radius 5.6, so the steps join it.
    steps(axis.at({0, 0, -5.5f}), 3, 0.45f);

    const Builder shutter = axis.at({0, 5.75f, 0}, 0.7f);
    // Lays a dark strip up the dome from near its rim almost to the crown, at 1.43 of 1.57
    // radians. Pieces 0.64 high at a distance of up to 4.7 overlap, as each angle step moves them
    // only 0.61.
    for (int step = 1; step < 12; ++step) {
        const Builder slot = shutter.pitched(float(step) * 0.13f);
        slot.box({-0.6f, -0.32f, -4.7f}, {0.6f, 0.32f, -4.4f}, {Material::plain, Colour(0.008f)});
        for (const float hand : {-1.0f, 1.0f})
            slot.box({hand * 0.6f, -0.33f, -4.85f}, {hand * 0.8f, 0.33f, -4.4f}, copper);
    }
    // Shares the shutter's frame, so the tube comes out through the middle of the strip. It starts
    // at 4, inside the dome's radius of 4.6.
    const Builder telescope = shutter.pitched(0.7f);
    telescope.rod({0, 0, -4}, {0, 0, -6.3f}, 0.36f, 0.4f, white, 20);
    telescope.rod({0, 0, -6.2f}, {0, 0, -6.6f}, 0.46f, 0.46f, gold, 20);
}

} // namespace

// The plots are in campus coordinates, so ground has to be the campus's own frame.
void buildBuildings(const Builder& ground)
{
    foundersHall(ground);
    clockTower(ground);
    library(ground);
    weaversRow(ground);
    boathouse(ground);
    observatory(ground);
}

} // namespace Kesto::Sample
