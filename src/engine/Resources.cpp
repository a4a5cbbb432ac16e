/*
 * Two maps looked up by path: texts, filled from the bundle and then open to change, and
 * templates, which instantiate() turns into nodes.
 */
#include "engine/Resources.h"

#include "engine/Node.h"

#include <stdexcept>

namespace Kesto {

Resources::Resources()
{
    for (const auto& [path, text] : bundledResources()) {
        texts.emplace(path, text);
        // emplace keeps what is there, so of two files that differ only in extension the first one
        // listed owns the short name. A path without a dot is simply tried twice.
        texts.emplace(path.substr(0, path.rfind('.')), text);
    }
}

std::optional<std::string> Resources::text(std::string_view path) const
{
    const auto found = texts.find(path);
    return found == texts.end() ? std::nullopt : std::optional(found->second);
}

void Resources::setText(const std::string& path, std::optional<std::string> text)
{
    if (text)
        texts[path] = std::move(*text);
    else
        texts.erase(path);
}

void Resources::addTemplate(const std::string& path, Template build)
{
    templates[path] = std::move(build);
}

bool Resources::hasTemplate(std::string_view path) const
{
    return templates.contains(path);
}

Node& Resources::instantiate(std::string_view path, Node& parent) const
{
    const auto found = templates.find(path);
    if (found == templates.end())
        throw std::logic_error("No template at resource path " + std::string(path));

    // "ui/Button" gives "Button"; without a slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    Node& root = parent.addChild(std::string(path.substr(path.rfind('/') + 1)));
    root.buildAsleep(found->second);
    return root;
}

} // namespace Kesto
