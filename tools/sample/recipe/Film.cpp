/*
 * Draws the frames of a shot from one still picture. The constructor notes the still's water
 * pixels once, with their phases and sway; draw then copies the still and changes only what moves.
 * Reflections go on the water first, so that they ripple when it is stirred next, and the moving
 * things themselves are laid on top last. A frame's faces and scene are local to draw, which only
 * reads the members.
 */
#include "recipe/Film.h"

#include "recipe/Motion.h"

namespace Kesto::Sample {

using glm::vec2;

namespace {

constexpr int tileSize = 4;

Vec mirroredInLake(Vec point)
{
    return {point.x, 2 * Campus::lakeCentre.y - point.y, point.z};
}

/// Close to a sine with a period of 1, and much cheaper.
float wave(float phase)
{
    // Truncation finds the fraction only for phases from 0 up. At -0.25, saw would be -1.5 and the
    // result 3, far outside [-1, 1].
    const float saw = 2 * (phase - float(int(phase))) - 1;
    return 4 * saw * (1 - std::abs(saw));
}

Colour colourOf(const Hit& hit)
{
    const Surface& surface = hit.surface;
    if (surface.material == Material::spray || surface.material == Material::lamp)
        return toScreen(surface.colour);
    return toScreen(surface.colour * (openSunlightOn(surface) + ambientLightOn(hit) * 1.3f));
}

} // namespace

Film::Film(const World& world, const Camera& camera, float effort)
    : camera(camera)
    , still(world, camera, effort)
{
    for (uint32_t index = 0; camera.shot.isFilm() && index < camera.pixelCount(); ++index) {
        if (!still.isWater[index])
            continue;
        const Ray ray = camera.rayThrough(vec2(index % uint32_t(camera.width), index / uint32_t(camera.width)));
        const float depth = still.depths[index];
        const Vec place = ray.origin + ray.direction * depth;
        const vec2 phases = vec2(place.z / 1.3f + 3 * noise(place / 2.0f), place.x / 2.1f + 3 * noise(place / 1.4f));
        // Adding 500 keeps the phases positive for wave. The sway is an angle, capped near the
        // eye: at depth 10 and 0.001 per pixel it is 0.005, or 5 pixels.
        water.push_back({index, phases + 500.0f, std::min(0.05f / depth, 0.009f) / camera.pixelAngle});
    }
}

void Film::draw(float time, Picture& frame) const
{
    std::vector<Face> faces;
    buildMotion(Builder(faces), camera.shot, time);
    const Scene moving(std::move(faces));
    frame = still.picture;
    overlay(moving, true, frame);
    stirWater(time, frame);
    overlay(moving, false, frame);
}

std::vector<uint8_t> Film::tilesTouchedBy(const Scene& moving, bool mirrored) const
{
    // One column more than the tiles that fit, since a corner on the right edge counts: pixel 1280
    // falls in column 320, the 321st.
    const int columns = camera.width / tileSize + 1;
    const vec2 size(camera.width, camera.height);
    std::vector<uint8_t> touched(size_t(columns * (camera.height / tileSize + 1)));
    for (const Face& face : moving.faces) {
        // The box starts inside out. With no corner in view, last stays below first and no tile is
        // touched.
        vec2 low = size + 1.0f;
        vec2 high(-2);
        for (const Vec& corner : face.corners) {
            if (const auto pixel = camera.pixelOf(mirrored ? mirroredInLake(corner) : corner)) {
                low = glm::min(low, *pixel - 1.0f);
                high = glm::max(high, *pixel + 1.0f);
            }
        }
        if (camera.shot.isSphere() && high.x - low.x > size.x / 2) {
            low.x = 0; // It lies across the seam.
            high.x = size.x;
        }
        const glm::ivec2 first = glm::max(low, 0.0f) / float(tileSize);
        // A face that ends at -2, left of the picture, gives -0.5. Rounding down makes that -1,
        // where truncation would touch column 0.
        const glm::ivec2 last = glm::floor(glm::min(high, size) / float(tileSize));
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column)
                touched[size_t(row) * columns + column] = true;
        }
    }
    return touched;
}

void Film::overlay(const Scene& moving, bool mirrored, Picture& frame) const
{
    const std::vector<uint8_t> touched = tilesTouchedBy(moving, mirrored);
    const int samplesPerPixel = mirrored ? 1 : 2;
    const auto paint = [&](int column, int row) {
        const size_t index = camera.indexOf(column, row);
        if (mirrored && !still.isWater[index])
            return;
        const Colour behind = Picture::toColour(frame.pixels[index]);
        // Samples that miss add nothing, so edges blend: over 0.2, one hit of 0.8 in two samples
        // gives 0.2 + 0.6 / 2 = 0.5.
        Colour change(0);
        for (int sample = 0; sample < samplesPerPixel; ++sample) {
            Ray ray = camera.rayThrough(vec2(column, row) + evenPoint(sample));
            // A reflected ray starts on the water. A direct one ends at the still's depth, so that
            // nearer parts of the still hide what moves behind them.
            if (mirrored)
                ray = {ray.origin + ray.direction * still.depths[index], reflect(ray.direction, up)};
            else
                ray.reach = still.depths[index];
            if (const auto hit = moving.nearestHit(ray)) {
                constexpr Colour deepWater{0.1f, 0.22f, 0.32f};
                const Colour colour = mirrored ? mix(colourOf(*hit), deepWater, 0.45f) : colourOf(*hit);
                change += (colour - behind) * (hit->surface.material == Material::spray ? 0.7f : 1);
            }
        }
        frame.pixels[index] = Picture::toPixel(behind + change / float(samplesPerPixel));
    };

    // Has to equal the count in tilesTouchedBy, or the tile numbers would decode to other places.
    const int columns = camera.width / tileSize + 1;
    for (int tile = 0; tile < std::ssize(touched); ++tile) {
        if (!touched[size_t(tile)])
            continue;
        const int left = tile % columns * tileSize;
        const int top = tile / columns * tileSize;
        for (int row = top; row < std::min(top + tileSize, camera.height); ++row) {
            for (int column = left; column < std::min(left + tileSize, camera.width); ++column)
                paint(column, row);
        }
    }
}

void Film::stirWater(float time, Picture& frame) const
{
    if (water.empty())
        return;
    // Pixels are read from this copy, as those already stirred would be shifted twice.
    const std::vector<Picture::Pixel> calm = frame.pixels;
    const auto width = size_t(camera.width);
    for (const WaterPixel& pixel : water) {
        const float rise = pixel.sway * (wave(pixel.phases.x + 0.55f * time) + wave(pixel.phases.y + 0.37f * time)) / 2;
        const float rows = std::floor(rise);
        // A rise of -1.3 has rows = -2 and blends 0.3 of the row two above with 0.7 of the row one
        // above. Beyond the top edge the unsigned sum wraps to a huge number, which fails the test
        // below.
        const size_t source = pixel.index + size_t(ptrdiff_t(rows)) * width;
        // Both rows must be water, or the shore would smear into the lake.
        if (source < calm.size() - width && still.isWater[source] && still.isWater[source + width])
            frame.pixels[pixel.index] = mix(Colour(calm[source]), Colour(calm[source + width]), rise - rows) + 0.5f;
    }
}

} // namespace Kesto::Sample
