#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace Kesto::Host {

/// Owns the name of an OpenGL object. Its context must be current when it is made and when it goes.
template<void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { generate(1, &name); }

    GlObject(GlObject&& other) noexcept
        : name(std::exchange(other.name, 0))
    {
    }

    GlObject& operator=(GlObject&& other) noexcept
    {
        std::swap(name, other.name);
        return *this;
    }

    ~GlObject() { release(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds the buffer and replaces its contents.
template<typename Element>
void fillBuffer(GLenum target, const GlBuffer& buffer, const std::vector<Element>& elements, GLenum usage)
{
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(elements.size() * sizeof(Element)), elements.data(), usage);
}

/// Describes the bound buffer to the bound vertex array: floats only, the attributes in order with no gaps.
template<typename VertexType, int... floatCounts>
void describeVertices()
{
    static_assert((floatCounts + ...) * sizeof(float) == sizeof(VertexType));
    GLuint location = 0;
    std::size_t offset = 0;
    for (const int count : {floatCounts...}) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound buffer as a pointer.
        const void* start = reinterpret_cast<void*>(offset);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, GL_FLOAT, GL_FALSE, sizeof(VertexType), start);
        offset += std::size_t(count) * sizeof(float);
    }
}

} // namespace Kesto::Host
