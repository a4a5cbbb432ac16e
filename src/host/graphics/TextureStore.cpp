/*
 * Keeps copies of textures on the device, one device texture for each plane, and binds them for
 * drawing. Binding first uploads a texture whose revision has changed, then puts its planes on
 * successive units. Filtering and wrapping come from four sampler objects, so one copy can be
 * drawn in several ways. Planes that a copy gives up may go to a pool, from which a later upload
 * of the same shape takes them instead of making new ones.
 */
#include "host/graphics/TextureStore.h"

#include <algorithm>
#include <numeric>

namespace Kesto::Host {

namespace {

constexpr int smallestSpareBytes = 256 << 10;
/// Room for a video's planes and a photo or two.
constexpr int spareBudgetBytes = 16 << 20;
// Counts those in use and the spare ones together.
constexpr std::size_t panoramasKept = 2;

std::size_t samplerIndex(Sampling sampling)
{
    // Two independent bits, so the four combinations fill the indices 0 to 3.
    return (sampling.isMinified ? 2 : 0) + (sampling.wrapsAround ? 1 : 0);
}

GLenum formatOf(int bytesPerPixel)
{
    // Four-byte pixels go up as RGBA whatever the order of their channels; the shader is told when
    // they are BGRA.
    return bytesPerPixel == 4 ? GL_RGBA : GL_RED;
}

} // namespace

TextureStore::TextureStore()
{
    for (const Sampling sampling : {Sampling{false, false}, {false, true}, {true, false}, {true, true}}) {
        const GLuint sampler = samplers[samplerIndex(sampling)];
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, sampling.isMinified ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, sampling.wrapsAround ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // Rows may have any length in bytes. With the default alignment of 4, a row of 5 one-byte
    // pixels would be read as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void TextureStore::upload(const Texture& texture)
{
    Copy& copy = copies.of(texture);
    const Pixels& pixels = texture.pixels();
    // A revision without pixels is noted as seen too, and leaves the former planes as they are.
    if (std::exchange(copy.revision, texture.revision()) == texture.revision() || !pixels.planes[0].data)
        return;

    const Shape whole{pixels.width, pixels.height, bytesPerPixel(pixels.format)};
    // Odd sizes round up: 5 pixels need 3 chroma samples.
    const Shape chroma{(pixels.width + 1) / 2, (pixels.height + 1) / 2, 1};
    const std::size_t planeCount = pixels.format == PixelFormat::yuv420 ? 3 : 1;
    // The chroma shape follows from the whole one, so comparing the first plane is enough.
    if (copy.planes.size() != planeCount || copy.planes.front().shape != whole) {
        // Also empties the list that is filled next. A panorama given back here no longer counts
        // as in use when its successor is taken.
        keepPlanes(copy);
        for (std::size_t i = 0; i < planeCount; ++i)
            copy.planes.push_back(takePlane(i == 0 ? whole : chroma));
    }
    for (std::size_t i = 0; i < planeCount; ++i) {
        const Shape& shape = copy.planes[i].shape;
        glBindTexture(GL_TEXTURE_2D, copy.planes[i].name);
        // The stride is in bytes but the device wants pixels: 32 bytes of four-byte pixels make a
        // row of 8.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels.planes[i].stride / shape.bytesPerPixel);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, shape.width, shape.height, formatOf(shape.bytesPerPixel),
            GL_UNSIGNED_BYTE, pixels.planes[i].data);
    }
    // The smaller levels were made from the old picture.
    copy.hasMipmaps = false;
    texture.releasePixels();
}

void TextureStore::bind(const Texture& texture, Sampling sampling, GLuint firstUnit, std::size_t planeLimit)
{
    // An upload binds to whichever unit is active, so this unit is chosen first; otherwise it
    // would displace another unit's texture.
    glActiveTexture(GL_TEXTURE0 + firstUnit);
    upload(texture);
    Copy& copy = copies.of(texture);
    // A video would need new mipmaps for every frame.
    sampling.isMinified = sampling.isMinified && copy.planes.size() == 1;
    for (std::size_t i = 0; i < std::min(copy.planes.size(), planeLimit); ++i)
        bind(copy.planes[i].name, sampling, firstUnit + GLuint(i));
    // This works on the texture bound last to the active unit, which is the right one because only
    // single-plane copies get here.
    if (sampling.isMinified && !std::exchange(copy.hasMipmaps, true))
        glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureStore::bind(GLuint name, Sampling sampling, GLuint unit) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
    // A sampler overrides the texture's own filter and wrapping on this unit.
    glBindSampler(unit, samplers[samplerIndex(sampling)]);
}

void TextureStore::sweep()
{
    copies.sweep([this](Copy& copy) { keepPlanes(copy); });
}

TextureStore::Plane TextureStore::takePlane(Shape shape)
{
    if (shape.isLargePanorama())
        return takePanoramaPlane(shape);
    if (const auto spare = std::ranges::find(spares, shape, &Plane::shape); spare != spares.end()) {
        Plane plane = std::move(*spare);
        spares.erase(spare);
        return plane;
    }
    return makePlane(shape);
}

TextureStore::Plane TextureStore::takePanoramaPlane(Shape shape)
{
    std::erase_if(sparePanoramas, [&](const Plane& spare) { return spare.shape != shape; });
    // The first request makes two planes and hands out one, so the second finds its plane waiting.
    // With two in use, a third is made on its own.
    while (sparePanoramas.empty() || panoramasInUse + sparePanoramas.size() < panoramasKept)
        sparePanoramas.push_back(makePlane(shape));
    Plane plane = std::move(sparePanoramas.back());
    sparePanoramas.pop_back();
    ++panoramasInUse;
    return plane;
}

TextureStore::Plane TextureStore::makePlane(Shape shape)
{
    Plane plane{{}, shape};
    glBindTexture(GL_TEXTURE_2D, plane.name);
    // With the default filter the driver would reserve room for mipmaps, which most textures never get.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Without data this only reserves the first level. Unlike storage from glTexStorage2D, it lets
    // glGenerateMipmap add the others later.
    glTexImage2D(GL_TEXTURE_2D, 0, shape.bytesPerPixel == 4 ? GL_RGBA8 : GL_R8, shape.width, shape.height, 0,
        formatOf(shape.bytesPerPixel), GL_UNSIGNED_BYTE, nullptr);
    return plane;
}

void TextureStore::keepPlanes(Copy& copy)
{
    for (Plane& plane : copy.planes) {
        if (plane.shape.isLargePanorama()) {
            // The count drops before the comparison: when one of three in use comes back, two
            // remain, and it is not kept.
            if (--panoramasInUse + sparePanoramas.size() < panoramasKept)
                sparePanoramas.push_back(std::move(plane));
        } else if (plane.shape.bytes() >= smallestSpareBytes && plane.shape.bytes() <= spareBudgetBytes) {
            // A plane larger than the whole budget is left out, as it would push out all the
            // others and then itself.
            spares.push_back(std::move(plane));
        }
    }
    // Planes that were not moved to a pool go here.
    copy.planes.clear();
    const auto addBytes = [](int sum, const Plane& plane) { return sum + plane.shape.bytes(); };
    // The oldest spares go first: of two with 10 MiB each, the earlier is dropped.
    while (std::accumulate(spares.begin(), spares.end(), 0, addBytes) > spareBudgetBytes)
        spares.pop_front();
}

} // namespace Kesto::Host
