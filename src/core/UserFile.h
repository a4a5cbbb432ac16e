#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

/// The JSON files that belong to the user. They hold the session cookie, so only their owner may read them.
namespace Kesto::UserFile {

std::string pathOf(std::string_view filename);

/// The file's object, or null when there is none. A file that holds anything else is moved aside, and that is logged.
nlohmann::json load(const std::string& path);

/// Keeps a file that makes no sense from being overwritten, and logs that.
void moveAside(const std::string& path);

/// Replaces the file, or logs why not and leaves it as it was.
bool save(const std::string& path, std::string_view text);

} // namespace Kesto::UserFile
