/*
 * Keeps a shader's name and its property values. The colour and texture accessors send `_Color`
 * and `_MainTex` to public fields; other names are searched for in one list, where a float, a
 * colour and a texture of the same name share an entry.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace Kesto {

namespace {

constexpr std::string_view colorName = "_Color";
constexpr std::string_view mainTextureName = "_MainTex";

} // namespace

Material::Material(std::string shaderName)
    : shader(std::move(shaderName))
{
}

Material Material::panorama()
{
    Material material("Panorama");
    material.setFloat("_Emission", 1);
    material.setColor("_Tint", {0.5f, 0.5f, 0.5f, 1});
    return material;
}

float Material::getFloat(std::string_view name) const
{
    const Property* property = find(name);
    return property ? property->value.x : 0;
}

void Material::setFloat(std::string_view name, float value)
{
    // Replaces all four components, so a colour stored under this name loses its green, blue and
    // alpha.
    findOrAdd(name).value = {value, 0, 0, 0};
}

Color Material::getColor(std::string_view name) const
{
    if (name == colorName)
        return color;
    const Property* property = find(name);
    // A colour that was never set is transparent black: its alpha is 0 too.
    const Vec4 value = property ? property->value : Vec4{0, 0, 0, 0};
    return {value.x, value.y, value.z, value.w};
}

void Material::setColor(std::string_view name, Color value)
{
    if (name == colorName)
        color = value;
    else
        findOrAdd(name).value = {value.r, value.g, value.b, value.a};
}

std::shared_ptr<Texture> Material::getTexture(std::string_view name) const
{
    if (name == mainTextureName)
        return mainTexture;
    const Property* property = find(name);
    return property ? property->texture : nullptr;
}

void Material::setTexture(std::string_view name, std::shared_ptr<Texture> texture)
{
    (name == mainTextureName ? mainTexture : findOrAdd(name).texture) = std::move(texture);
}

const Material::Property* Material::find(std::string_view name) const
{
    const auto found = std::ranges::find(values, name, &Property::name);
    return found == values.end() ? nullptr : &*found;
}

Material::Property& Material::findOrAdd(std::string_view name)
{
    const auto found = std::ranges::find(values, name, &Property::name);
    // The reference points into the vector and may dangle once another property is added, so use
    // it at once.
    return found != values.end() ? *found : values.emplace_back(Property{std::string(name)});
}

} // namespace Kesto
