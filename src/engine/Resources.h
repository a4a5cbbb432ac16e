#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kesto {

class Node;

struct BundledResource {
    std::string_view path;
    std::string_view text;
};

/// The files of resources/, compiled into the program.
std::vector<BundledResource> bundledResources();

/// Texts and templates by resource path. Filled before the first frame; after that any thread may read the texts.
class Resources {
public:
    /// Fills a fresh root node with components and children.
    using Template = std::function<void(Node& root)>;

    Resources();

    /// A bundled file is known by its path, and also by its path less the extension.
    std::optional<std::string> text(std::string_view path) const;
    /// Replaces a text, or with none removes it.
    void setText(const std::string& path, std::optional<std::string>);

    void addTemplate(const std::string& path, Template);
    bool hasTemplate(std::string_view path) const;
    /// Builds the template as the last child of `parent`, named after the end of its path; an unknown path throws.
    /// Its components become live only once the whole template is built.
    Node& instantiate(std::string_view path, Node& parent) const;

private:
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, Template, std::less<>> templates;
};

} // namespace Kesto
