/*
 * Builds the moving parts of a scene afresh for one moment: a fountain, balloons, sailing boats
 * and birds. Nothing is kept between calls. Positions follow from the time and from numbers drawn
 * with fixed seeds, so a drop or a bird turns up again in the next frame, a little further on.
 * buildMotion picks what the shot needs and hands each piece a Builder frame, in which the smaller
 * functions draw around their own origin.
 */
#include "recipe/Motion.h"

#include "recipe/Models.h"

namespace Kesto::Sample {

using namespace Paints;

namespace {

constexpr std::array<Colour, 6> brights{{{0.75f, 0.04f, 0.03f}, {0.01f, 0.42f, 0.62f}, {0.9f, 0.5f, 0.02f},
    {0.05f, 0.1f, 0.45f}, {0.06f, 0.55f, 0.35f}, {0.7f, 0.1f, 0.3f}}};

/// A stream of drops, each drawn as the streak it leaves in one exposure.
void jet(const Builder& nozzle, Vec velocity, float scatter, float flight, int drops, float time, Random& random)
{
    constexpr Vec gravity{0, -9.8f, 0};
    for (int drop = 0; drop < drops; ++drop) {
        const Vec start = velocity + random.direction() * scatter * random();
        // Each drop has its own phase and starts again after `flight` seconds, so the jet is
        // equally full at any time.
        const float age = fract(random() + time / flight) * flight;
        const Vec place = start * age + gravity * age * age / 2.0f;
        // The path covered in 0.035 seconds. The small upward term keeps a streak from vanishing
        // at the top of the arc, where a drop stands almost still.
        const Vec streak = (start + gravity * age) * 0.035f + up * 0.03f;
        const Paint paint{Material::spray, Colour(2.4f, 2.7f, 3) * random(0.5f, 1.6f)};
        // Two thin triangles at right angles, so that a streak seen edge-on in one still shows in
        // the other.
        for (const Vec width : {Vec(0.019f, 0, 0), Vec(0, 0, 0.019f)})
            nozzle.triangle(place - width, place + width, place - streak, paint);
    }
}

void fountain(const Builder& centre, float time)
{
    // One generator serves all the jets in turn, so changing the drops of one jet reshuffles those
    // drawn after it.
    Random random(11);
    jet(centre.at(up * 3.8f), up * 4.4f, 0.75f, 1.15f, 700, time, random);
    for (int index = 0; index < 12; ++index) {
        const Builder spoke = centre.at({}, float(index) * pi / 6);
        // Thrown up at 4.6 for 0.94 seconds, a drop is back at nozzle height (4.32 - 4.33) and 1.6
        // further in, about 2 from the centre.
        jet(spoke.at({0, 0.45f, 3.6f}), {0, 4.6f, -1.7f}, 0.09f, 0.94f, 150, time, random);
        jet(spoke.at({0, 0.42f, 2}), up * 1.2f, 0.9f, 0.3f, 24, time, random);
        jet(spoke.at({0, 3.4f, 0.8f}), {0, 0, 0.5f}, 0.1f, 0.5f, 36, time, random);
    }
}

void balloon(const Builder& basket, size_t style, float time)
{
    // Radius and height of each ring, from the mouth upwards. The loop adds an arc that is widest,
    // 5.6, at height 11.6 and closes at 17; the 0.01 keeps rounding from dropping its last point.
    Builder::Profile envelope{{0.9f, 3.2f}, {2.3f, 5}, {3.7f, 6.9f}};
    for (float angle = -0.5f; angle < pi / 2 + 0.01f; angle += (pi / 2 + 0.5f) / 12)
        envelope.emplace_back(5.6f * std::cos(angle), 11.6f + 5.4f * std::sin(angle));
    basket.lathe(envelope, 48, [&](int side, int ring) {
        const int gore = side / 3;
        // Upright stripes, level bands two rings deep, or chequers. The 48 sides make 16 gores, an
        // even number, so the colours still alternate where the pattern meets itself.
        const int patch = style % 3 == 0 ? gore : style % 3 == 1 ? ring / 2 : gore + ring / 2;
        // Style 2 would pair the third bright with itself, but being even it gets white instead.
        const Colour colour = patch % 2 ? brights[style % brights.size()] : style % 2 ? brights[2] : white.colour;
        return Paint{Material::plain, colour * (side % 3 == 0 ? 0.92f : 1)};
    });
    basket.block(1.3f, 1.3f, 0, 1.05f, oak.times(1.4f));
    for (int rope = 0; rope < 4; ++rope) {
        // Half a quarter turn puts the ropes at the corners: 0.88 along the diagonal is 0.62 each
        // way, just inside the basket's 0.65.
        const Vec outward = heading((float(rope) + 0.5f) * pi / 2) * 0.88f;
        basket.rod(outward + up, outward + up * 3.2f, 0.03f, iron);
    }
    // The burner is lit for about 1.7 of every 3.9 seconds. Adding the style puts the balloons out
    // of step.
    if (std::sin(time * 1.6f + float(style)) > 0.2f)
        basket.rod(up * 2.0f, up * 3.6f, 0.22f + 0.06f * std::sin(time * 40), 0.05f, {Material::lamp, {5, 2.2f, 0.4f}});
}

void balloons(const Builder& ground, float time)
{
    constexpr std::array<Vec, 8> starts{{{-17, 13, 22}, {24, 21, 52}, {12, 6, -12}, {-32, 34, 85}, {-6, 9, -62},
        {70, 40, 60}, {-62, 24, -12}, {48, 30, -70}}};
    for (size_t index = 0; index < starts.size(); ++index) {
        const Vec drift(0.45f, 1 + 0.25f * float(index % 3), 0.2f);
        balloon(ground.at(starts[index] + drift * time, 0.08f * time), index, time);
    }
}

void sail(const Builder& mast, Vec foot, Vec clew, Vec head, Colour stripe)
{
    constexpr int panels = 8;
    // Rows narrow towards the head, where all columns meet in one point. The belly is greatest
    // halfway along the foot and falls to nothing at both upright edges and at the head.
    const auto point = [&](int row, int column) {
        const float height = float(row) / panels;
        const float along = float(column) / panels;
        return mix(mix(foot, clew, along), head, height) + Vec(0.35f * std::sin(along * pi) * (1 - height), 0, 0);
    };
    for (int row = 0; row < panels; ++row) {
        for (int column = 0; column < panels; ++column) {
            mast.quad(point(row, column), point(row, column + 1), point(row + 1, column + 1), point(row + 1, column),
                {Material::cloth, row == 2 || row == 3 ? stripe : white.colour});
        }
    }
}

/// Sits facing +x.
void sailor(const Builder& seat, Colour jacket)
{
    constexpr Paint skin{Material::plain, {0.45f, 0.26f, 0.17f}};
    const Paint cloth{Material::plain, jacket};
    seat.scaled({0.7f, 1, 1}).lathe({{0.18f, 0}, {0.2f, 0.42f}, {0.16f, 0.5f}, {0.04f, 0.55f}}, cloth, 10);
    seat.ball(up * 0.66f, 0.11f, skin);
    seat.lathe(Builder::dome(0.118f, 0.1f, 0.69f), navy, 10);
    // Mirrors the limbs in z. Consecutive rods share an end point, so elbows and knees have no
    // gap.
    for (const float hand : {-1.0f, 1.0f}) {
        seat.rod({0, 0.45f, 0.2f * hand}, {0.1f, 0.22f, 0.3f * hand}, 0.055f, cloth);
        seat.rod({0.1f, 0.22f, 0.3f * hand}, {0.38f, 0.26f, 0.2f * hand}, 0.04f, skin);
        seat.rod({0, 0.05f, 0.1f * hand}, {0.45f, 0.12f, 0.14f * hand}, 0.08f, navy);
        seat.rod({0.45f, 0.12f, 0.14f * hand}, {0.65f, -0.25f, 0.14f * hand}, 0.06f, navy);
    }
}

void dinghy(const Builder& boat, Colour colour)
{
    hull(boat, colour);
    boat.rod({0, 0, 0.7f}, {0, 6.2f, 0.7f}, 0.04f, oak);
    boat.rod({0, 1.3f, 0.7f}, {0.7f, 1.5f, -1.9f}, 0.035f, oak);
    // The mainsail's lower edge runs 0.05 above the boom. Both sails swing out to +x, so the
    // sailor sits on the other side, facing them.
    sail(boat, {0, 1.35f, 0.7f}, {0.7f, 1.55f, -1.9f}, {0, 6.1f, 0.7f}, colour);
    sail(boat, {0, 0.7f, 2}, {0.4f, 0.9f, 0.5f}, {0, 5, 0.75f}, white.colour);
    sailor(boat.at({-0.48f, 0.4f, -1}), colour);
}

void regatta(const Builder& ground, float time)
{
    const Vec centre(Shots::regatta.eye.x, Campus::lakeCentre.y, Shots::regatta.eye.z);
    for (size_t index = 0; index < 10; ++index) {
        // Four lanes, from 10 to 19.9. Dividing by the radius gives every lane much the same
        // speed, and boats in one lane turn at one rate, so they never catch each other up.
        const float radius = 10 + 3.3f * float(index % 4);
        const float angle = -0.6f + 0.63f * float(index) + time * 1.9f / radius;
        const float swell = std::sin(time * 1.7f + float(index));
        // As the angle grows, heading(angle) moves towards heading(angle + pi / 2), so the quarter
        // turn points the bow along the course. The roll stays between -0.16 and -0.08: a boat
        // sways but always leans the same way.
        dinghy(ground.at(centre + heading(angle) * radius * Vec(1.3f, 1, 0.85f), angle + pi / 2)
                   .rolled(-0.12f - 0.04f * swell)
                   .pitched(0.02f * swell),
            brights[index % brights.size()]);
    }
}

void bird(const Builder& body, float beat)
{
    body.scaled({0.07f, 0.065f, 0.24f}).ball({}, 1, white, 8);
    body.ball({0, 0.04f, 0.22f}, 0.045f, white, 6);
    body.triangle({0, 0, -0.12f}, {-0.09f, 0, -0.38f}, {0.09f, 0, -0.38f}, white);
    for (const float hand : {-1.0f, 1.0f}) {
        // The negative scale mirrors the frame before the roll, so one set of points and one angle
        // make both wings rise together.
        const Builder arm = body.scaled({hand, 1, 1}).rolled(0.15f + 0.6f * std::sin(beat));
        const Paint feathers{Material::cloth, white.colour};
        arm.quad({0, 0, 0.12f}, {0.28f, 0, 0.16f}, {0.28f, 0, -0.06f}, {0, 0, -0.1f}, feathers);
        // The outer wing is hinged where the inner one ends, at 0.28, and runs one radian behind
        // it, so that the tip trails the beat.
        arm.at({0.28f, 0, 0})
            .rolled(0.5f * std::sin(beat - 1) - 0.2f)
            .triangle({0, 0, 0.16f}, {0.36f, 0, -0.1f}, {0, 0, -0.06f}, feathers.times(0.75f));
    }
}

void flock(const Builder& centre, int count, float beatsPerSecond, float time)
{
    Random random(13);
    for (int index = 0; index < count; ++index) {
        // The draws are the same in number and order at any time, which lets a bird keep its
        // circle, speed and rhythm between frames. At speed 4 on a radius of 8 it turns half a
        // radian a second.
        const float radius = random(4, 11);
        const float angle = random(0, 2 * pi) + time * random(3.2f, 4.6f) / radius;
        const float height = random(-2.5f, 4) + 0.7f * std::sin(time + float(index));
        bird(centre.at(heading(angle) * radius + up * height, angle + pi / 2).rolled(-0.3f),
            2 * pi * (time * beatsPerSecond * random(0.85f, 1.15f) + random()));
    }
}

} // namespace

void buildMotion(const Builder& ground, const Shot& shot, float time)
{
    // At most one action is drawn; the fountain depends on distance alone and can accompany any of
    // them.
    const Action action = shot.action;
    if (distance(shot.eye, Campus::fountain) < 80)
        fountain(ground.at(Campus::fountain), time);
    if (action == Action::balloons)
        balloons(ground, time);
    else if (action == Action::regatta)
        regatta(ground, time);
    else if (action == Action::doves)
        flock(ground.at(Shots::doves.eye), 46, 3, time);
    else if (action == Action::gulls)
        flock(ground.at(Shots::arrival.eye).scaled(Vec(1.4f)), 22, 1.5f, time);
}

} // namespace Kesto::Sample
