#pragma once

#include "content/TourPosition.h"
#include "content/records/UsageType.h"
#include "core/LanguageName.h"
#include "kernel/Observable.h"
#include "kernel/Timestamp.h"

#include <map>
#include <memory>
#include <span>
#include <unordered_map>

namespace QKContent {
class ContentBase;
class ContentRoot;
class Hotspot;
class Institution;
class Location;
class MediaItem;
class PositionalMediaItem;
class Stop;
} // namespace QKContent

namespace Kesto {

class UserRecords;
struct StoredUsage;

/// What the user has done with one content node, and the records of the nodes below it. A record is never removed and
/// never moves, so a pointer to one is good for as long as the core lives. Main thread.
///
/// The operations save by themselves. For a user whom the GDPR protects they keep only the two flags.
class Usage {
public:
    Usage(UserRecords&, const StoredUsage&);
    ~Usage();

    /// Gives every node under the root its record, making those that are missing.
    void update(QKContent::ContentRoot&);

    /// Records one view. That of an institution, a location or a stop also becomes the saved position.
    void addUsage();
    void addTime(float seconds);
    void setMaxContentTime(float seconds);
    /// Throws on a record that is not an institution's.
    void setDownloaded(bool);

    float timeViewed() const { return totalSeconds; }
    float maxContentTime() const { return contentSeconds; }

    /// In the order in which they were first seen, in this run or an earlier one.
    std::span<const std::unique_ptr<Usage>> children(UsageType) const;
    /// Null when there is none.
    Usage* child(UsageType, int id) const;

    StoredUsage stored() const;

    /// The one position that the whole tree shares.
    QKContent::TourPosition& savedState;
    Observable<bool> wasVisited;
    Observable<int> viewCount;
    Observable<bool> wasDownloaded;
    /// On a location's record: the language that the user chose there.
    LanguageName languageType;
    Timestamp lastUpdate;
    UsageType type;
    const int id;
    std::optional<std::string> title;

private:
    struct Children {
        std::vector<std::unique_ptr<Usage>> ordered;
        std::unordered_map<int, Usage*> byId;
    };

    Usage& childOrNew(Children&, const StoredUsage&);
    void bind(UsageType, QKContent::ContentBase&);

    template<typename Nodes>
    void updateChildren(UsageType, const Nodes&);
    void updateMedia(std::initializer_list<QKContent::MediaItem*> itemsOrNull);
    void update(const QKContent::Institution&);
    void update(const QKContent::Location&);
    void update(const QKContent::Stop&);
    void update(const QKContent::Hotspot&);
    void update(const QKContent::PositionalMediaItem&);
    void update(const QKContent::MediaItem&) {}

    UserRecords& records;
    float totalSeconds;
    float contentSeconds;
    std::map<UsageType, Children> childrenByType;
};

} // namespace Kesto
