#pragma once

#include "support/TemporaryFolder.h"

#include <string>
#include <vector>

namespace Kesto::Testing {

/// An empty disk cache, for tests that boot no core.
class TemporaryCache {
public:
    TemporaryCache();
    ~TemporaryCache();

    /// Every file in it, relative to its root and sorted.
    std::vector<std::string> files() const;

private:
    TemporaryFolder folder;
    std::string previousRoot;
};

} // namespace Kesto::Testing
