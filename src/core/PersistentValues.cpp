/*
 * Keeps the settings record in step with a JSON file. One list of fields drives both directions:
 * construction reads the stored members over the defaults, and a save writes the whole record
 * back.
 */
#include "core/PersistentValues.h"

#include "core/JsonFields.h"
#include "core/UserFile.h"

#include <nlohmann/json.hpp>

namespace Kesto {

namespace {

/// The file's keys, in its order.
void forEachField(auto& record, const auto& visit)
{
    // A new field of the record must be listed here, or it is neither loaded nor saved. Renaming a
    // key makes values stored under the old one fall back to their defaults.
    visit("storageMode", record.storageMode);
    visit("downloadMode", record.downloadMode);
    visit("userWantsOfflineMode", record.userWantsOfflineMode);
    visit("diskSpaceRequirement", record.diskSpaceRequirement);
    visit("hasSeenActNow", record.hasSeenActNow);
    visit("hasRegistered", record.hasRegistered);
    visit("hasSeenRegistration", record.hasSeenRegistration);
    visit("launchCount", record.launchCount);
    visit("pellmarkSessionId", record.pellmarkSessionId);
    visit("pellmarkCookie", record.pellmarkCookie);
    visit("locale", record.locale);
}

template<typename T>
nlohmann::ordered_json toJson(const T& value)
{
    // Enums are stored by name, so reordering them leaves old files readable. What reaches the
    // last branch is an optional, and an empty one becomes null.
    if constexpr (NamedEnum<T>)
        return nameOf(value);
    else if constexpr (std::is_arithmetic_v<T>)
        return value;
    else
        return value ? nlohmann::ordered_json(*value) : nullptr;
}

} // namespace

// The region is only a starting value: a stored locale replaces it, even a null one.
PersistentValues::PersistentValues(const std::string& deviceRegion)
    : path(UserFile::pathOf("PersistentValues.json"))
    , record{.locale = deviceRegion}
{
    const nlohmann::json stored = UserFile::load(path);
    if (stored.is_null())
        save();
    else
        forEachField(record, [&](const char* key, auto& field) { JsonFields(stored).read(key, field); });
}

// The caller holds the mutex, except in the constructor, when no other thread can reach the object
// yet.
void PersistentValues::save() const
{
    nlohmann::ordered_json json;
    forEachField(record, [&](const char* key, const auto& field) { json[key] = toJson(field); });
    // A cookie comes from outside and need not be UTF-8.
    UserFile::save(path, json.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

} // namespace Kesto
