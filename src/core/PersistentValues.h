#pragma once

#include "kernel/EnumNames.h"

#include <mutex>
#include <string>

namespace Kesto {

enum class StorageMode { undefined, temporary, permanent };
constexpr auto enumNames(StorageMode)
{
    return nameTable({"Undefined", "Temporary", "Permanent"});
}

enum class DownloadMode { undefined, proactive, preload, background };
constexpr auto enumNames(DownloadMode)
{
    return nameTable({"Undefined", "Proactive", "Preload", "Background"});
}

/// The user's settings, saved whole after every change. Any thread; reach them through `Configuration`.
/// A save that fails is logged, and the change still holds until the app ends.
class PersistentValues {
public:
    struct Record {
        StorageMode storageMode = StorageMode::permanent;
        DownloadMode downloadMode = DownloadMode::proactive;
        bool userWantsOfflineMode = true;
        /// In megabytes.
        int diskSpaceRequirement = 1024;
        bool hasSeenActNow = false;
        bool hasRegistered = false;
        bool hasSeenRegistration = false;
        int launchCount = 0;
        std::optional<std::string> pellmarkSessionId;
        std::optional<std::string> pellmarkCookie;
        std::optional<std::string> locale;
    };

    /// Loads the file below the asset storage root; without a usable one, saves the defaults with that region.
    explicit PersistentValues(const std::string& deviceRegion);

    template<typename T>
    T get(T Record::*field) const
    {
        const std::lock_guard lock(mutex);
        return record.*field;
    }

    template<typename T>
    void set(T Record::*field, T value)
    {
        const std::lock_guard lock(mutex);
        record.*field = std::move(value);
        save();
    }

private:
    void save() const;

    const std::string path;
    mutable std::mutex mutex;
    Record record;
};

} // namespace Kesto
