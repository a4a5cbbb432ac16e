#pragma once

#include <filesystem>

namespace Kesto::Testing {

/// A fresh, empty folder that goes with all its content.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path path;
};

} // namespace Kesto::Testing
