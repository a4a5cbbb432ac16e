#pragma once

#include <filesystem>
#include <string>

namespace Kesto::Testing {

/// Runs the ffmpeg program with `arguments` and then `output`, which it returns. Throws when that fails.
std::filesystem::path makeMedium(const std::filesystem::path& output, const std::string& arguments);

} // namespace Kesto::Testing
