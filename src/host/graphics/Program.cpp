/*
 * Builds one device program from a vertex and a fragment source, and lists the uniforms that are
 * active after linking, so that later lookups by name don't ask the driver. Compiling isn't
 * checked stage by stage: both logs are gathered first, and are thrown with the linker's own words
 * only if the link fails. Shader text comes from the resources bundled with the program.
 */
#include "host/graphics/Program.h"

#include "engine/Resources.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Kesto::Host {

namespace {

using Text = std::array<char, 2048>;

/// Returns what the compiler had to say.
std::string attach(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    // The version directive has to be the first thing in a shader, so the sources must not bring
    // their own.
    const std::array parts{"#version 300 es\nprecision highp float;\n", source.c_str()};
    glShaderSource(shader, GLsizei(parts.size()), parts.data(), nullptr);
    glCompileShader(shader);
    Text log{};
    glGetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here, and goes with the program.
    glDeleteShader(shader);
    return log.data();
}

GLint parameter(GLuint program, GLenum which)
{
    GLint value = 0;
    glGetProgramiv(program, which, &value);
    return value;
}

} // namespace

Program::Program(std::string_view label, const std::string& vertexSource, const std::string& fragmentSource)
    : name(glCreateProgram())
{
    const std::string log =
        attach(name, GL_VERTEX_SHADER, vertexSource) + attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    Text text{};
    if (!parameter(name, GL_LINK_STATUS)) {
        glGetProgramInfoLog(name, GLsizei(text.size()), nullptr, text.data());
        // The destructor does not run for a constructor that throws, so the program has to be
        // deleted here.
        glDeleteProgram(name);
        throw std::runtime_error("Shader " + std::string(label) + " is broken: " + log + text.data());
    }
    for (GLint i = 0; i < parameter(name, GL_ACTIVE_UNIFORMS); ++i) {
        GLint arraySize = 0;
        GLenum type = 0;
        glGetActiveUniform(name, GLuint(i), GLsizei(text.size()), nullptr, &arraySize, &type, text.data());
        activeUniforms.push_back({text.data(), type, glGetUniformLocation(name, text.data())});
    }
}

Program::~Program()
{
    glDeleteProgram(name);
}

std::string Program::source(std::string_view path)
{
    const std::string wanted = "Shaders/" + std::string(path);
    for (const auto& resource : bundledResources()) {
        if (resource.path == wanted)
            return std::string(resource.text);
    }
    throw std::runtime_error("There is no resource " + wanted);
}

GLint Program::locate(std::string_view uniform) const
{
    const auto found = std::ranges::find(activeUniforms, uniform, &Uniform::name);
    // The device ignores a uniform set at location -1, so callers need no check.
    return found == activeUniforms.end() ? -1 : found->location;
}

} // namespace Kesto::Host
