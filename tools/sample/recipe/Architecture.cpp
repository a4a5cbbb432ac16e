/*
 * Builds walls, windows, doors, roofs and trimmings by adding simple shapes through a Builder. For
 * a whole building, walls takes the four frames from sidesOf, wall splits each side into equal
 * bays, and bayOfWall builds solid wall round one opening and fills it as the Storey asks. The
 * roofs and ornaments work from the same kind of frame, so they line up with the walls when given
 * the same plot and heights. Nothing is kept between calls; the results lie in the face list
 * behind the Builder.
 */
#include "recipe/Architecture.h"

namespace Kesto::Sample {

using namespace Paints;

namespace {

constexpr float thickness = 0.5f;
constexpr float paneDepth = 0.2f;
constexpr int archSegments = 12;

// Segment 0 is at +x, archSegments / 2 at the crown and archSegments at -x. With radius 0.8,
// segment 6 gives x = 0, y = 0.8.
Vec onArch(float radius, int segment, float z)
{
    const float angle = pi * float(segment) / archSegments;
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

/// A half ring above the frame's origin.
void archRing(const Builder& frame, float inner, float outer, float front, float back, Paint paint)
{
    // Each segment gets a front, a back, an inner and an outer quad. The ring's two feet stay
    // open.
    for (int from = 0, to = 1; from < archSegments; ++from, ++to) {
        for (const float z : {front, back})
            frame.quad(
                onArch(inner, from, z), onArch(inner, to, z), onArch(outer, to, z), onArch(outer, from, z), paint);
        for (const float radius : {inner, outer}) {
            frame.quad(onArch(radius, from, front), onArch(radius, to, front), onArch(radius, to, back),
                onArch(radius, from, back), paint);
        }
    }
}

void archedHead(const Builder& bay, const Storey& storey, Paint paint)
{
    const Builder spring = bay.at({0, storey.head, 0});
    const float radius = storey.windowWidth / 2;
    // Fills the corners between the curve and the level line one radius above the head, on both
    // faces of the wall. bayOfWall starts its solid wall at that same line, so the two must agree.
    for (int segment = 0; segment < archSegments; ++segment) {
        for (const float z : {0.0f, thickness}) {
            const Vec from = onArch(radius, segment, z);
            const Vec to = onArch(radius, segment + 1, z);
            spring.quad(from, to, {to.x, radius, z}, {from.x, radius, z}, paint);
        }
    }
    // Reaches from before the outer face to behind the inner one, and so covers the open edge
    // between them.
    archRing(spring, radius - 0.01f, radius + 0.24f, -0.06f, thickness + 0.03f, stone);
    spring.box({-0.14f, radius - 0.05f, -0.14f}, {0.14f, radius + 0.4f, 0}, stone);
}

void glazingBars(const Builder& bay, const Storey& storey)
{
    const float half = storey.windowWidth / 2;
    const Builder pane = bay.at({0, 0, paneDepth - 0.03f});
    // A window 1.6 wide gives int(3.55) = 3 columns. The minimum of two leaves at least one bar
    // between the outer ones.
    const int columns = std::max(2, int(storey.windowWidth / 0.45f));
    // The head must be at least 0.52 above the sill, because rows is a divisor below and may not
    // be zero.
    const int rows = int((storey.head - storey.sill) / 0.52f);
    for (int bar = 0; bar <= columns; ++bar) {
        const float x = mix(-half, half, float(bar) / float(columns));
        // Under an arch each upright ends on the curve: with half = 0.8 and x = -0.267 it rises
        // 0.754 above the head. The max catches a rounding error below zero at the outermost bars.
        const float top = storey.head + (storey.arched ? std::sqrt(std::max(0.0f, half * half - x * x)) : 0);
        // The remainder is zero for the first and last bar. These are wider and centred on the
        // window's edge, so half of each is buried in the wall.
        pane.at({x, 0, 0}).block(bar % columns ? 0.04f : 0.18f, 0.05f, storey.sill, top, white);
    }
    for (int bar = 0; bar <= rows; ++bar) {
        const float y = mix(storey.sill, storey.head, float(bar) / float(rows));
        const float halfBar = bar % rows ? 0.02f : 0.07f;
        // Slightly shallower than the uprights, so that their faces don't share a plane where they
        // cross.
        pane.block(storey.windowWidth, 0.045f, y - halfBar, y + halfBar, white);
    }
    if (storey.arched) {
        archRing(pane.at({0, storey.head, 0}), half - 0.09f, half, -0.03f, 0.03f, white);
        archRing(pane.at({0, storey.head, 0}), half * 0.55f - 0.04f, half * 0.55f, -0.03f, 0.03f, white);
    }
}

// windowWidth must be smaller than width, or the side pieces would reach back across the opening.
// An arched storey also needs its top above head + windowWidth / 2, since the arch rises by half
// its width.
void bayOfWall(const Builder& bay, float width, const Storey& storey, Paint paint)
{
    const float half = storey.windowWidth / 2;
    const float top = storey.head + (storey.arched ? half : 0);
    bay.box({-half, storey.bottom, 0}, {half, storey.sill, thickness}, paint);
    bay.box({-half, top, 0}, {half, storey.top, thickness}, paint);
    // On the -1 hand, box gets its corners with x reversed; it spans the same space either way.
    for (const float hand : {-1.0f, 1.0f}) {
        bay.box({hand * half, storey.bottom, 0}, {hand * width / 2, storey.top, thickness}, paint);
        bay.box({hand * (half - 0.01f), storey.sill, -0.04f}, {hand * (half + 0.16f), storey.head, 0.12f}, stone);
    }
    bay.box({-half - 0.25f, storey.sill - 0.14f, -0.14f}, {half + 0.25f, storey.sill + 0.01f, paneDepth}, stone);
    if (storey.arched)
        archedHead(bay, storey, paint);
    else
        bay.box({-half - 0.25f, top - 0.01f, -0.09f}, {half + 0.25f, top + 0.3f, 0.12f}, stone);
    // barsOnly gets bars without glass, glazed gets both and open gets neither.
    if (storey.infill != Infill::open)
        glazingBars(bay, storey);
    if (storey.infill == Infill::glazed) {
        // A plain rectangle even under an arch: its upper corners are hidden between the two wall
        // faces that archedHead adds at depths 0 and 0.5.
        bay.quad({-half, storey.sill, paneDepth}, {half, storey.sill, paneDepth}, {half, top, paneDepth},
            {-half, top, paneDepth}, {Material::glass, {0.012f, 0.015f, 0.018f}});
    }
}

} // namespace

// Every frame is turned so that +z points into the plot. Callers pick sides by index, so the order
// must not change.
std::array<Side, 4> sidesOf(const Builder& ground, const Campus::Plot& plot)
{
    const Vec centre = plot.centre();
    return {{{ground.at({centre.x, 0, plot.south}), plot.width()},
        {ground.at({plot.west, 0, centre.z}, pi / 2), plot.depth()},
        {ground.at({centre.x, 0, plot.north}, pi), plot.width()},
        {ground.at({plot.east, 0, centre.z}, -pi / 2), plot.depth()}}};
}

void wall(const Side& side, const Storey& storey, int bays, Paint paint)
{
    // bays must be positive. A side of 12 with 3 bays has them centred on -4, 0 and 4.
    const float width = side.length / float(bays);
    for (int bay = 0; bay < bays; ++bay)
        bayOfWall(side.frame.at({(float(bay) + 0.5f) * width - side.length / 2, 0, 0}), width, storey, paint);
}

void walls(const Builder& ground, const Campus::Plot& plot, const Storey& storey, float bayWidth, Paint paint)
{
    // The bay width is only a wish: a side of 9 with bayWidth 3.5 rounds 2.57 up to 3 bays of 3. A
    // very short side still gets one.
    for (const Side& side : sidesOf(ground, plot))
        wall(side, storey, std::max(1, int(std::lround(side.length / bayWidth))), paint);
}

void quoins(const Builder& ground, const Campus::Plot& plot, float top)
{
    constexpr float course = 0.45f;
    for (const Side& side : sidesOf(ground, plot)) {
        // Each side sees to the corner at its -x end, so the four sides cover each corner once.
        const Builder corner = side.frame.at({-side.length / 2, 0, 0});
        // Whole courses only: a top of 23.6 gives 52 of them, ending at 23.4.
        for (int row = 0; float(row + 1) * course <= top; ++row) {
            const float y = float(row) * course;
            corner.box(
                {-0.05f, y + 0.015f, -0.05f}, {row % 2 ? 0.8f : 0.45f, y + course, row % 2 ? 0.45f : 0.8f}, stone);
        }
    }
}

void cornice(const Builder& ground, const Campus::Plot& plot, float height)
{
    ground.slab(plot, 0.1f, height, height + 0.36f, stone);
    ground.slab(plot, 0.42f, height + 0.36f, height + 0.5f, stone);
    ground.slab(plot, 0.55f, height + 0.5f, height + 0.6f, stone);
    for (const Side& side : sidesOf(ground, plot)) {
        // The blocks sit under the 0.42 ledge. The last may run up to 0.22 past the wall's end,
        // which that ledge still covers.
        for (float x = 0.1f - side.length / 2; x < side.length / 2; x += 0.55f)
            side.frame.box({x, height + 0.16f, -0.32f}, {x + 0.22f, height + 0.36f, 0}, stone);
    }
}

void balustrade(const Side& side, float bottom)
{
    const Builder foot = side.frame.at({0, bottom, 0.15f});
    foot.block(side.length, 0.3f, 0, 0.12f, stone);
    foot.block(side.length, 0.28f, 0.82f, 0.95f, stone);
    // The side must be at least 0.36 long, as count is a divisor. A length of 10 gives 27 gaps.
    const int count = int(side.length / 0.36f);
    for (int index = 0; index <= count; ++index) {
        const Builder post = foot.at({(side.length - 0.3f) * (float(index) / float(count) - 0.5f), 0, 0});
        // Only the two ends have remainder zero and get square piers, which rise above the rail.
        // The turned posts fit exactly between plinth and rail.
        if (index % count == 0)
            post.block(0.36f, 0.36f, 0, 1.05f, stone);
        else
            post.lathe({{0.05f, 0.12f}, {0.09f, 0.25f}, {0.085f, 0.36f}, {0.04f, 0.62f}, {0.06f, 0.82f}}, stone, 8);
    }
}

void door(const Builder& frame, float width, float height, Paint paint)
{
    const float half = width / 2;
    frame.box({-half, 0, -0.18f}, {half, height, 0.1f}, paint);
    for (const float hand : {-1.0f, 1.0f}) {
        frame.box({hand * half, 0, -0.34f}, {hand * half * 1.3f, height, 0}, stone);
        for (const float level : {0.08f, 0.38f, 0.68f}) {
            frame.box({hand * half * 0.16f, height * level, -0.22f}, {hand * half * 0.84f, height * (level + 0.24f), 0},
                paint.times(1.4f));
        }
        frame.ball({hand * half * 0.08f, 1.1f, -0.24f}, 0.045f, gold, 8);
    }
    frame.box({-half * 1.35f, height, -0.38f}, {half * 1.35f, height + half * 0.3f, 0}, stone);
    gable(frame.at({0, 0, -0.3f}), width * 1.35f, 0.3f, height + half * 0.3f, half * 0.55f, stone, stone);
}

void steps(const Builder& frame, float width, float height)
{
    const int count = int(std::lround(height / 0.15f));
    for (int step = 0; step < count; ++step) {
        // The flight climbs towards +z and reaches full height at z = 0. A height of 0.45 makes
        // three steps with reaches 1.08, 0.72 and 0.36 and tops at 0.15, 0.3 and 0.45.
        const float reach = 0.36f * float(count - step);
        frame.box({-width / 2, 0, -reach}, {width / 2, height * float(step + 1) / float(count), 0.36f - reach}, stone);
    }
}

void column(const Builder& foot, float radius, float height)
{
    foot.block(radius * 2.8f, radius * 2.8f, 0, radius * 0.4f, stone);
    // The profile is in units of the radius. A height of 8 with radius 0.48 gives 16.67, and the
    // shaft's ends at 0.4 and tall - 0.4 meet the two square blocks.
    const float tall = height / radius;
    foot.scaled(Vec(radius))
        .lathe({{1.3f, 0.4f}, {1.35f, 0.55f}, {1.25f, 0.75f}, {1, 0.8f}, {0.98f, tall / 3}, {0.82f, tall - 1.2f},
                   {0.95f, tall - 1.15f}, {0.85f, tall - 0.95f}, {1.25f, tall - 0.4f}},
            stone);
    foot.block(radius * 2.7f, radius * 2.7f, height - radius * 0.4f, height, stone);
}

void chimney(const Builder& foot, float bottom, float top)
{
    foot.block(1.7f, 0.9f, bottom, top, brick);
    foot.block(1.95f, 1.15f, top - 0.3f, top - 0.1f, stone);
    for (const float x : {-0.5f, 0.0f, 0.5f})
        foot.rod({x, top, 0}, {x, top + 0.7f, 0}, 0.17f, 0.13f, {Material::stone, {0.5f, 0.22f, 0.1f}});
}

void hippedRoof(const Builder& ground, const Campus::Plot& plot, float eaves, float rise, Paint paint)
{
    // All slopes share this run, so they have one pitch and meet above the corners. On a 20 by 10
    // plot it is 5: the long sides get a ridge from -5 to 5, while on the short sides it shrinks
    // to a point and Builder::add drops the empty triangle.
    const float run = std::min(plot.width(), plot.depth()) / 2;
    for (const Side& side : sidesOf(ground, plot)) {
        const float half = side.length / 2;
        const Vec foot(-half - 0.3f, eaves, -0.3f);
        const Vec ridge(run - half, eaves + rise, run);
        const Vec mirror(-1, 1, 1);
        side.frame.quad(foot, foot * mirror, ridge * mirror, ridge, paint);
        side.frame.rod(foot, ridge, 0.1f, paint.times(1.8f));
    }
}

void gable(const Builder& frame, float width, float depth, float eaves, float rise, Paint wall, Paint roof)
{
    const float half = width / 2;
    for (const float z : {0.0f, depth})
        frame.triangle({-half, eaves, z}, {half, eaves, z}, {0, eaves + rise, z}, wall);
    const float trim = std::min(0.3f, width * 0.06f);
    const float slope = std::hypot(half, rise) + trim;
    for (const float hand : {-1.0f, 1.0f}) {
        // The mirroring must come before the roll, so that x runs down the slope on both hands.
        // The other way round, the mirrored x would climb.
        const Builder pitch = frame.at({0, eaves + rise, 0}).scaled({hand, 1, 1}).rolled(-std::atan2(rise, half));
        pitch.box({-trim * 0.3f, trim * 0.3f, -trim}, {slope, trim * 0.55f, depth + trim}, roof);
        pitch.box({0, -trim * 0.6f, -trim * 0.9f}, {slope, trim * 0.3f, 0.02f},
            wall.material == Material::wood ? white : stone);
    }
}

} // namespace Kesto::Sample
