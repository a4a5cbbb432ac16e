/*
 * Loads and saves the user's JSON files. A load answers null for a missing and for an unusable
 * file alike, but moves the unusable one away first, so that a caller may then save defaults to
 * the same path.
 */
#include "core/UserFile.h"

#include "cache/AssetPath.h"
#include "engine/Files.h"
#include "kernel/VLogger.h"

#include <nlohmann/json.hpp>

namespace Kesto::UserFile {

std::string pathOf(std::string_view filename)
{
    return AssetPath::forUser().absolutePathForFile(filename, AssetType::json);
}

nlohmann::json load(const std::string& path)
{
    // A missing file is an ordinary case and is not logged. A failed check counts as missing too.
    if (std::error_code ignored; !std::filesystem::exists(path, ignored))
        return nullptr;
    // A failed read becomes empty text, which does not parse. With exceptions off, that gives a
    // value that is no object, so one test also catches bad syntax and a top-level array.
    auto json = nlohmann::json::parse(Files::read(path).value_or(""), nullptr, false);
    if (json.is_object())
        return json;
    moveAside(path);
    return nullptr;
}

void moveAside(const std::string& path)
{
    const std::error_code error = Files::moveAside(path);
    VLogger::error(LogCategory::storage, "Error loading {0}: the file is unreadable and {1}", path,
        error ? "could not be moved aside: " + error.message() : "was moved aside");
}

bool save(const std::string& path, std::string_view text)
{
    const std::error_code error = Files::store(path, text, Files::Access::ownerOnly);
    if (error)
        VLogger::error(LogCategory::storage, "Error saving {0}: {1}", path, error.message());
    return !error;
}

} // namespace Kesto::UserFile
