#pragma once

#include "engine/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kesto {

class Texture;

/// A shader and the values of its properties. The shader "Name" is the resource "Shaders/Name.glsl", and a property is
/// its uniform of the same name; one that was never set is zero. Copy a material to animate it on its own.
class Material {
public:
    struct Property {
        std::string name;
        Vec4 value{0, 0, 0, 0};
        std::shared_ptr<Texture> texture{};
    };

    explicit Material(std::string shaderName = "Unlit");

    /// For a sphere that shows a 360-degree picture: "_Emission" is 1, and "_Tint" the mid grey that changes nothing.
    static Material panorama();

    float getFloat(std::string_view name) const;
    void setFloat(std::string_view name, float);

    Color getColor(std::string_view name) const;
    void setColor(std::string_view name, Color);

    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    void setTexture(std::string_view name, std::shared_ptr<Texture>);

    /// All but `color` and `mainTexture`.
    const std::vector<Property>& properties() const { return values; }
    const Property* find(std::string_view name) const;

    std::string shader;
    Color color{1, 1, 1, 1}; ///< the property "_Color"
    std::shared_ptr<Texture> mainTexture; ///< the property "_MainTex"; the only one that can be a video

private:
    Property& findOrAdd(std::string_view name);

    std::vector<Property> values;
};

} // namespace Kesto
