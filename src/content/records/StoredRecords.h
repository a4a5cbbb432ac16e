#pragma once

#include "content/TourPosition.h"
#include "content/records/UsageType.h"
#include "core/LanguageName.h"
#include "kernel/Timestamp.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Kesto {

struct StoredUsage {
    bool wasVisited = false;
    int viewCount = 0;
    bool wasDownloaded = false;
    LanguageName languageType = LanguageName::english;
    Timestamp lastUpdate = minimumTimestamp;
    UsageType type = UsageType::root;
    int id = 0;
    std::optional<std::string> title;
    std::map<UsageType, std::vector<StoredUsage>> children;
    float timeViewed = 0;
    float maxContentTime = 0;
};

struct StoredGeneral {
    bool wantsOfflineMode = true;
    bool userHasRegistered = false;
    std::optional<std::string> userRole;
    int totalInteractions = 0;
    bool ctaActivated = false;
    int sessionCount = 0;
    std::optional<std::string> deviceIdentifier;
    Timestamp lastInteractionTime = minimumTimestamp;
    bool firstLaunch = true;
};

/// The content of "UserRecords.json" as a plain value, which a worker can write while the live records go on changing.
struct StoredRecords {
    /// Fresh records when there is no file. One that cannot be read is moved aside first, and that is logged.
    static StoredRecords load(const std::string& path);

    std::string toJson(bool isIndented) const;

    StoredGeneral general;
    QKContent::TourPosition savedState;
    StoredUsage usage;
};

} // namespace Kesto
