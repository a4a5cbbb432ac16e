/*
 * Draws a panorama on the inside of a sphere with plain OpenGL calls, as the yardstick for the
 * engine's own frames. The picture is painted in code, uploaded once, and then shown by frames
 * that each turn the sphere a little. A caller first constructs the sphere, which sets up the
 * context, buffers and shader, then adds textures, then draws.
 */
#include "support/BareSphere.h"

#include "engine/render/Mesh.h"
#include "support/Figure.h"

#include <cmath>
#include <random>

namespace Kesto::Bench {

namespace {

constexpr int panoramaWidth = 4096;
constexpr int panoramaHeight = 2048;

// The projection is folded into constants: 1.732 is 1 / tan(30°), a vertical field of view of 60
// degrees, and 0.974 is that times 720 / 1280. With seen.z as w, +z lies ahead, and the fixed
// -0.05 puts the near plane at 0.05.
constexpr auto vertexSource = R"(
    layout(location = 0) in vec3 position;
    layout(location = 1) in vec2 vertexUv;
    uniform mat4 turn;
    out vec2 uv;
    void main()
    {
        uv = vec2(vertexUv.x, 1.0 - vertexUv.y);
        vec4 seen = turn * vec4(position, 1.0);
        gl_Position = vec4(seen.xy * vec2(0.974, 1.732), -0.05, seen.z);
    })";

std::vector<std::uint8_t> paintPanorama()
{
    // The default seed makes the same grain, and so the same picture, in every run.
    std::minstd_rand grain;
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < panoramaHeight; ++y) {
        for (int x = 0; x < panoramaWidth; ++x) {
            // The light runs from -40 to 40 + 30 + 11 = 81. The channels below therefore stay
            // between 20 (red, at the top) and 246 (blue, at the top), and the cast to a byte
            // never wraps.
            const int light =
                int(40 * std::sin(x * 0.02) * std::cos(y * 0.03)) + (x / 90 + y / 70) % 2 * 30 + int(grain() % 12);
            for (const int channel : {60 + y / 24 + light, 110 + light, 165 - y / 20 + light, 255})
                bytes.push_back(std::uint8_t(channel));
        }
    }
    return bytes;
}

void turningBareSphere(benchmark::State& state)
{
    BareSphere sphere;
    sphere.addTexture(GL_RGBA8, panoramaWidth, panoramaHeight);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, panoramaWidth, panoramaHeight, GL_RGBA, GL_UNSIGNED_BYTE,
        panoramaPixels().planes[0].data);
    // One frame before the loop keeps first-use costs out of the measurement.
    sphere.drawFrame();
    for (auto _ : state)
        sphere.drawFrame();
}

} // namespace

Pixels panoramaPixels()
{
    // Painted on the first call and kept, so later calls skip the eight million pixels.
    static const Pixels pixels = Pixels::packed(PixelFormat::rgba, panoramaWidth, panoramaHeight, paintPanorama());
    return pixels;
}

Baseline bareSphere()
{
    return {"the bare sphere", turningBareSphere};
}

// The context is the first member, so it is already current when the shaders and buffers are made.
BareSphere::BareSphere(const std::string& fragmentSource)
    : shaders("of the bare sphere", vertexSource, fragmentSource)
{
    const auto mesh = Mesh::sphere(1, Mesh::Facing::inward, 64);
    Host::fillBuffer(GL_ARRAY_BUFFER, vertices, mesh->vertices(), GL_STATIC_DRAW);
    Host::fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, mesh->triangles(), GL_STATIC_DRAW);
    Host::describeVertices<Vertex, 3, 2, 3, 4>();
    indexCount = GLsizei(mesh->triangles().size());
    target.resize({1280, 720});
    glViewport(0, 0, 1280, 720);
    shaders.use();
}

void BareSphere::addTexture(GLenum sizedFormat, int width, int height)
{
    // The unit is the number of textures so far: the first gets unit 0, which an unset sampler
    // uniform reads.
    glActiveTexture(GL_TEXTURE0 + GLenum(textures.size()));
    glBindTexture(GL_TEXTURE_2D, textures.emplace_back());
    glTexStorage2D(GL_TEXTURE_2D, 1, sizedFormat, width, height);
    // The default filter chooses between mipmap levels, and there is only one here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void BareSphere::drawFrame()
{
    yaw += 0.5f;
    // Turning the world by -yaw looks the same as turning the view by yaw.
    shaders.set("turn", composeTransform({}, fromEuler({0, -yaw, 0}), Vec3(1)));
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    // Without this wait, the benchmark would time only the queuing of the commands.
    glFinish();
}

} // namespace Kesto::Bench
