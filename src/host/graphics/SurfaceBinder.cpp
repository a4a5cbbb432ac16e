/*
 * Turns a surface into device state: it binds the textures, finds the program for the surface's
 * shader, features and pixel format, puts it in use, and sets its uniforms. That order matters,
 * since the format decides the program, and uniforms go to the program in use. Programs are put
 * together from switches and bundled pieces of source when first needed, and kept as long as the
 * binder.
 */
#include "host/graphics/SurfaceBinder.h"

#include "engine/render/Material.h"

namespace Kesto::Host {

namespace {

// A YUV picture fills units 0 to 2. The material's textures start at 3, so the two don't collide.
constexpr GLuint mainPlaneCount = 3;

std::string definitions(Surface::Features features, std::optional<PixelFormat> format)
{
    // An empty format equals none of the formats, so the last four switches are then all off.
    const std::pair<const char*, bool> switches[] = {
        {"MESH", features.isMesh},
        {"SHAPED", features.isShaped},
        {"RADIAL_FILL", features.hasRadialFill},
        {"ROUNDED_CLIP", features.hasRoundedClip},
        {"HAS_TEXTURE", format.has_value()},
        {"COVERAGE", format == PixelFormat::coverage},
        {"PREMULTIPLIED_BGRA", format == PixelFormat::premultipliedBgra},
        {"YUV", format == PixelFormat::yuv420},
    };
    std::string text;
    for (const auto& [name, isOn] : switches) {
        if (isOn)
            text += std::string("#define ") + name + "\n";
    }
    return text;
}

// The result takes (luma, blue chroma, red chroma, 1) to RGB. Its first three columns are what
// each plane adds, and the last takes away the planes' zero levels.
Mat4 yuvToRgb(const Pixels& pixels)
{
    const bool isStandardDefinition = pixels.matrix == YuvMatrix::bt601;
    const float red = isStandardDefinition ? 0.299f : 0.2126f;
    const float blue = isStandardDefinition ? 0.114f : 0.0722f;
    const float green = 1 - red - blue;
    const bool isLimited = pixels.range == YuvRange::limited;
    // Limited chroma spans 224 of the 255 steps, and limited luma 219, so both are stretched to
    // the full range.
    const float chromaGain = isLimited ? 255.0f / 224 : 1;

    const Vec4 fromLuma = Vec4(1, 1, 1, 0) * (isLimited ? 255.0f / 219 : 1);
    // Blue chroma is blue less luma, scaled down by 2 * (1 - blue); this undoes it. For BT.601 the
    // gain is 1.772, and green loses 0.114 / 0.587 of that, about 0.344.
    const Vec4 fromBlue = Vec4(0, -blue / green, 1, 0) * (2 * (1 - blue) * chromaGain);
    const Vec4 fromRed = Vec4(1, -red / green, 0, 0) * (2 * (1 - red) * chromaGain);
    // Chroma is neutral at 128, and limited luma is black at 16, so those three values together
    // come out as zero.
    const Vec4 zeroLevels = fromLuma * (isLimited ? 16.0f / 255 : 0) + (fromBlue + fromRed) * (128.0f / 255);
    return {fromLuma, fromBlue, fromRed, -zeroLevels};
}

} // namespace

SurfaceBinder::SurfaceBinder(TextureStore& textures)
    : textures(textures)
{
}

const Program& SurfaceBinder::bind(const Surface& surface, GLuint backdrop)
{
    std::optional<PixelFormat> format;
    // The backdrop takes the place of the surface's own texture, and counts as plain RGBA.
    if (surface.showsBlurredBackdrop) {
        format = PixelFormat::rgba;
        textures.bind(backdrop, {}, 0);
    } else if (surface.texture) {
        format = surface.texture->pixels().format;
        textures.bind(*surface.texture, surface.sampling, 0, mainPlaneCount);
    }

    const Program& program =
        programFor({surface.material ? surface.material->shader : "Unlit", surface.features, format});
    program.use();
    if (format == PixelFormat::yuv420) {
        program.set("blueChromaPlane", 1);
        program.set("redChromaPlane", 2);
        program.set("yuvToRgb", yuvToRgb(surface.texture->pixels()));
    }
    if (surface.material)
        bindProperties(program, *surface.material);
    return program;
}

const Program& SurfaceBinder::programFor(const Variant& variant)
{
    // A map's entries stay where they are when others are added, so the references handed out stay
    // good.
    if (const auto found = programs.find(variant); found != programs.end())
        return found->second;
    const auto& [shader, features, format] = variant;
    const std::string vertexSource = Program::source(features.isMesh ? "Stages/Mesh.vert" : "Stages/Quad.vert");
    // The switches come first, as the preprocessor reads from top to bottom. The line directive
    // makes the compiler count lines from the start of the material's own shader.
    const std::string fragmentSource = definitions(features, format) + Program::source("Stages/Prelude.frag")
        + "#line 1\n" + Program::source(shader + ".glsl") + Program::source("Stages/Main.frag");
    // Built in place, since a program can't be copied.
    return programs.try_emplace(variant, shader, vertexSource, fragmentSource).first->second;
}

// Sets every property that the shader has, so that nothing is left over from another material.
void SurfaceBinder::bindProperties(const Program& program, const Material& material)
{
    GLuint unit = mainPlaneCount;
    for (const auto& [name, type, location] : program.uniforms()) {
        // Only names with a leading underscore are material properties.
        if (!name.starts_with('_'))
            continue;
        if (type == GL_FLOAT) {
            glUniform1f(location, material.getFloat(name));
        } else if (type == GL_FLOAT_VEC4) {
            const Color color = material.getColor(name);
            glUniform4f(location, color.r, color.g, color.b, color.a);
        } else if (type == GL_SAMPLER_2D) {
            const auto texture = material.getTexture(name);
            if (texture && !texture->isEmpty())
                textures.bind(*texture, {.wrapsAround = true}, unit, 1);
            else
                textures.bind(0, {}, unit);
            // A missing texture uses up its unit too, with texture 0 bound there, so that it can't
            // show what an earlier material left behind.
            glUniform1i(location, GLint(unit++));
        }
    }
}

} // namespace Kesto::Host
