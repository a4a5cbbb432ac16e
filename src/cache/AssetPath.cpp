/*
 * Builds cache folders from a pattern of names and a list of values. `pairedUp` checks and joins
 * the pairs, a child path puts its parent's relative path in front, and both end in the private
 * constructor, which adds the storage root and makes the folder. The root must therefore be set
 * before the first path is made.
 */
#include "cache/AssetPath.h"

#include "kernel/KestoException.h"

#include <algorithm>
#include <filesystem>

namespace Kesto {

namespace {

std::string checkedElement(std::string_view element)
{
    // The length is given because the set contains a null character, at which a plain literal
    // would end.
    constexpr std::string_view forbidden("/\\\0", 3);
    if (element.empty() || element == "." || element == ".." || element.find_first_of(forbidden) != element.npos)
        throw KestoException("\"{0}\" cannot be an element of a cache path", element);
    return std::string(element);
}

std::string joined(std::string_view folder, std::string_view rest)
{
    return format("{0}{1}{2}", folder, AssetPath::filePathSeparator, rest);
}

std::string pairedUp(std::string_view names, FormatArguments values)
{
    // Names are one more than separators: "Inst:Loc" has one separator and needs two values.
    const auto nameCount = std::ranges::count(names, AssetPath::pathIdentifierSeparator) + 1;
    if (nameCount != std::ssize(values))
        throw KestoException("Unqual path and values lengths: {0} != {1}", nameCount, values.size());

    std::string path;
    for (const FormatArgument& value : values) {
        const auto name = names.substr(0, names.find(AssetPath::pathIdentifierSeparator));
        // Removes the name and its separator. The last name has no separator after it, so the
        // minimum keeps the removal within the text: "Loc" has 3 characters left, not 4.
        names.remove_prefix(std::min(name.size() + 1, names.size()));
        const auto pair = joined(checkedElement(name), checkedElement(formatWith("i{0}", {value})));
        path = path.empty() ? pair : joined(path, pair);
    }
    return path;
}

// A full disk must not keep content from being shown online; the first write into the folder reports it.
void makeFolder(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
}

} // namespace

AssetPath::AssetPath(std::string_view path, FormatArguments values)
    : AssetPath(pairedUp(path, values))
{
}

AssetPath::AssetPath(const AssetPath& parent, std::string_view path, FormatArguments values)
    : AssetPath(joined(parent.relativePath, pairedUp(path, values)))
{
}

AssetPath::AssetPath(std::string relative)
    : relativePath(std::move(relative))
    , absolutePath(joined(assetStorageRoot, relativePath))
{
    // With an empty root the joined path would begin at the root of the file system, so this comes
    // before the folder is made.
    if (assetStorageRoot.empty())
        throw KestoException("The asset storage root is not set");
    makeFolder(absolutePath);
}

std::string AssetPath::absolutePathForFile(std::string_view filename, AssetType type) const
{
    const auto folder = joined(absolutePath, nameOf(type));
    makeFolder(folder);
    return joined(folder, checkedElement(filename));
}

std::string AssetPath::toString() const
{
    return format("<AssetPath \"{0}\">", relativePath);
}

} // namespace Kesto
