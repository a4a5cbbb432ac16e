/*
 * Points the shared storage root of the asset cache at a fresh folder, and puts the previous root
 * back at the end. Instances whose lives overlap must therefore end in reverse order.
 */
#include "support/TemporaryCache.h"

#include "cache/AssetPath.h"

#include <algorithm>
#include <utility>

namespace Kesto::Testing {

// Relies on `folder` being declared before `previousRoot`, so that its path exists by now.
TemporaryCache::TemporaryCache()
    : previousRoot(std::exchange(AssetPath::assetStorageRoot, folder.path.string()))
{
}

TemporaryCache::~TemporaryCache()
{
    // Members go after this body, so the root has left the folder before that is removed.
    AssetPath::assetStorageRoot = previousRoot;
}

std::vector<std::string> TemporaryCache::files() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path)) {
        if (entry.is_regular_file())
            names.push_back(entry.path().lexically_relative(folder.path).string());
    }
    std::ranges::sort(names);
    return names;
}

} // namespace Kesto::Testing
