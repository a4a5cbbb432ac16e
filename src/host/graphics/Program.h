#pragma once

#include "engine/Math.h"

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <vector>

namespace Kesto::Host {

/// A linked pair of shaders. A source that does not compile throws, with the compiler's words.
class Program {
public:
    struct Uniform {
        std::string name;
        GLenum type;
        GLint location;
    };

    Program(std::string_view label, const std::string& vertexSource, const std::string& fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// The text of the resource "Shaders/" + `path`.
    static std::string source(std::string_view path);

    void use() const { glUseProgram(name); }
    const std::vector<Uniform>& uniforms() const { return activeUniforms; }

    /// On the program in use; a uniform that it lacks is passed over.
    void set(std::string_view uniform, int value) const { glUniform1i(locate(uniform), value); }
    void set(std::string_view uniform, Vec2 value) const { glUniform2fv(locate(uniform), 1, &value.x); }
    void set(std::string_view uniform, Vec3 value) const { glUniform3fv(locate(uniform), 1, &value.x); }
    void set(std::string_view uniform, const Mat4& value) const
    {
        glUniformMatrix4fv(locate(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint locate(std::string_view uniform) const;

    GLuint name;
    std::vector<Uniform> activeUniforms;
};

} // namespace Kesto::Host
