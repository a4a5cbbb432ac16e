#pragma once

#include "host/graphics/Program.h"
#include "host/graphics/Surface.h"

#include <map>
#include <optional>
#include <tuple>

namespace Kesto::Host {

/// Makes the device ready to draw a surface: its program, compiled on first use, its textures and its properties.
class SurfaceBinder {
public:
    explicit SurfaceBinder(TextureStore&);

    /// `backdrop` is the texture that holds the blurred scene.
    const Program& bind(const Surface&, GLuint backdrop);

private:
    using Variant = std::tuple<std::string, Surface::Features, std::optional<PixelFormat>>;

    const Program& programFor(const Variant&);
    void bindProperties(const Program&, const Material&);

    TextureStore& textures;
    std::map<Variant, Program> programs;
};

} // namespace Kesto::Host
