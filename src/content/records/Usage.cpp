#include "content/records/Usage.h"

#include "content/ContentRoot.h"
#include "content/Institution.h"
#include "content/Stop.h"
#include "content/records/StoredRecords.h"
#include "content/records/UserRecords.h"
#include "kernel/KestoException.h"

#include <cmath>

namespace Kesto {

using namespace QKContent;

Usage::Usage(UserRecords& records, const StoredUsage& stored)
    : savedState(records.content.savedState)
    , wasVisited(stored.wasVisited)
    , viewCount(stored.viewCount)
    , wasDownloaded(stored.wasDownloaded)
    , languageType(stored.languageType)
    , lastUpdate(stored.lastUpdate)
    , type(stored.type)
    , id(stored.id)
    , title(stored.title)
    , records(records)
    , totalSeconds(stored.timeViewed)
    , contentSeconds(stored.maxContentTime)
{
    for (const auto& [kind, storedChildren] : stored.children) {
        Children& siblings = childrenByType[kind];
        for (const StoredUsage& storedChild : storedChildren)
            childOrNew(siblings, storedChild).type = kind;
    }
}

Usage::~Usage() = default;

StoredUsage Usage::stored() const
{
    StoredUsage copy{wasVisited, viewCount, wasDownloaded, languageType, lastUpdate, type, id, title, {}, totalSeconds,
        contentSeconds};
    for (const auto& [kind, siblings] : childrenByType) {
        auto& copies = copy.children[kind];
        copies.reserve(siblings.ordered.size());
        for (const auto& each : siblings.ordered)
            copies.push_back(each->stored());
    }
    return copy;
}

void Usage::addUsage()
{
    const bool isFirstVisit = !wasVisited;
    wasVisited = true;
    if (records.isGDPRProtected()) {
        if (isFirstVisit)
            records.save();
        return;
    }

    countOneMore(viewCount);
    lastUpdate = records.now();
    records.general.addInteraction();
    if (type == UsageType::institution)
        savedState.institutionId = id;
    else if (type == UsageType::location)
        savedState.locationId = id;
    else if (type == UsageType::stop)
        savedState.stopId = id;
    records.save();
}

void Usage::addTime(float seconds)
{
    // A video of unknown length reports times that are not numbers, and JSON cannot hold those.
    if (records.isGDPRProtected() || !std::isfinite(totalSeconds + seconds))
        return;
    totalSeconds += seconds;
    lastUpdate = records.now();
    records.save();
}

void Usage::setMaxContentTime(float seconds)
{
    if (records.isGDPRProtected() || !std::isfinite(seconds))
        return;
    contentSeconds = seconds;
    records.save();
}

void Usage::setDownloaded(bool isDownloaded)
{
    if (type != UsageType::institution)
        throw KestoException("Non-Institution types should not set wasDownloaded");
    wasDownloaded = isDownloaded;
    records.save();
}

std::span<const std::unique_ptr<Usage>> Usage::children(UsageType kind) const
{
    const auto siblings = childrenByType.find(kind);
    if (siblings == childrenByType.end())
        return {};
    return siblings->second.ordered;
}

Usage* Usage::child(UsageType kind, int childId) const
{
    const auto siblings = childrenByType.find(kind);
    if (siblings == childrenByType.end())
        return nullptr;
    const auto entry = siblings->second.byId.find(childId);
    return entry == siblings->second.byId.end() ? nullptr : entry->second;
}

Usage& Usage::childOrNew(Children& siblings, const StoredUsage& initial)
{
    Usage*& record = siblings.byId[initial.id];
    if (!record)
        record = siblings.ordered.emplace_back(std::make_unique<Usage>(records, initial)).get();
    return *record;
}

void Usage::bind(UsageType kind, ContentBase& node)
{
    type = kind;
    title = node.textContent.isSet() ? std::optional(node.textContent.title) : std::nullopt;
    node.usageRecord = this;
}

template<typename Nodes>
void Usage::updateChildren(UsageType kind, const Nodes& nodes)
{
    Children& siblings = childrenByType[kind];
    for (const auto& node : nodes) {
        StoredUsage fresh;
        fresh.id = node->id;
        Usage& record = childOrNew(siblings, fresh);
        record.bind(kind, *node);
        record.update(*node);
    }
}

void Usage::updateMedia(std::initializer_list<MediaItem*> itemsOrNull)
{
    for (MediaItem* item : itemsOrNull) {
        if (item)
            updateChildren(UsageType::mediaItem, std::array{item});
    }
}

void Usage::update(ContentRoot& root)
{
    bind(UsageType::root, root);
    updateChildren(UsageType::institution, root.orderedInstitutions);
}

void Usage::update(const Institution& institution)
{
    updateChildren(UsageType::location, institution.orderedLocations);
}

void Usage::update(const Location& location)
{
    updateChildren(UsageType::stop, location.orderedStops);
}

void Usage::update(const Stop& stop)
{
    updateMedia({stop.introMedia});
    updateChildren(UsageType::hotspot, stop.hotspotParent.hotspots);
    updateChildren(UsageType::moment360, stop.hotspotParent.moments360);
    updateChildren(UsageType::livingScene, stop.positionalMediaParent.actionZones);
    updateChildren(UsageType::positionalMedia, stop.positionalMediaParent.positionalMedia);
}

void Usage::update(const Hotspot& hotspot)
{
    updateChildren(UsageType::mediaItem, hotspot.mediaItems);
    updateMedia({hotspot.audio});
}

void Usage::update(const PositionalMediaItem& item)
{
    updateMedia({item.coverMediaItem, item.mainMediaItem});
}

} // namespace Kesto
