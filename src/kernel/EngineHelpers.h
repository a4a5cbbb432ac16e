#pragma once

#include "kernel/Lazy.h"

#include <span>

/// Components on nodes of their own at the scene's root, made at once or on first use.
namespace Kesto::EngineHelpers {

Node& createNode(std::string name);
/// Of the template at "Prefabs/" and `path`.
Node& instantiateNode(std::string_view path);

template<typename T>
T& createComponent(std::string name)
{
    return createNode(std::move(name)).add<T>();
}

/// None when the template's root carries no `T`.
template<typename T>
T* instantiateTemplate(std::string_view path)
{
    return instantiateNode(path).get<T>();
}

template<typename T>
Lazy<T> lazyComponent(std::string name)
{
    return Lazy<T>([name] { return &createComponent<T>(name); });
}

template<typename T>
Lazy<T> lazyTemplate(std::string path)
{
    return Lazy<T>([path] { return instantiateTemplate<T>(path); });
}

/// Texture coordinates, upside down.
std::vector<Vec2> flippedUv(std::span<const Vec2>);

} // namespace Kesto::EngineHelpers
