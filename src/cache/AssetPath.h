#pragma once

#include "cache/AssetType.h"
#include "kernel/Format.h"

#include <string>
#include <string_view>

namespace Kesto {

/// A folder of the disk cache, made of names and values: `AssetPath("Inst:Loc", {42, 7})` is Inst/i42/Loc/i7.
/// Making one makes its folder. An element that could lead out of that folder is a broken contract and throws.
class AssetPath {
public:
    static constexpr char filePathSeparator = '/';
    static constexpr char pathIdentifierSeparator = ':';

    /// Set at start-up, before any other thread runs.
    static inline std::string assetStorageRoot;

    AssetPath(std::string_view path, FormatArguments values);
    AssetPath(const AssetPath& parent, std::string_view path, FormatArguments values);

    static AssetPath forInstitution(int id) { return {"Inst", {id}}; }
    static AssetPath forSearch() { return {"Bundle", {"Search"}}; }
    static AssetPath forUser() { return {"Metadata", {"User"}}; }

    /// Makes the type's sub-folder when it is missing.
    std::string absolutePathForFile(std::string_view filename, AssetType) const;

    std::string toString() const;

    const std::string relativePath;
    const std::string absolutePath;

private:
    explicit AssetPath(std::string relativePath);
};

} // namespace Kesto
