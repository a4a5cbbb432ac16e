#include "services/MediaBundle.h"

#include "content/Institution.h"
#include "content/SearchContent.h"
#include "content/records/Usage.h"
#include "core/Analytics.h"
#include "core/Core.h"
#include "services/ContentService.h"
#include "services/Manager.h"

#include <algorithm>
#include <cmath>

namespace Kesto {

namespace {

using Services::ContentService;

float fraction(double part, double whole)
{
    return whole > 0 ? static_cast<float>(part / whole) : 0;
}

void deleteMedia(const QKContent::Location& location, bool allAssets)
{
    for (const auto& item : location.mediaItems) {
        if (!allAssets && item->isEssential())
            continue;
        for (const auto& [quality, asset] : item->mediaAssets)
            asset.assetIdentifier->deleteStorage();
    }
}

void leaveAppState(AppState state)
{
    if (auto& appState = core().globalState.appState; appState.value() == state)
        appState = AppState::undefined;
}

} // namespace

MediaBundle::MediaBundle(const QKContent::SearchContent& searchContent)
{
    for (const auto& item : searchContent.institutions) {
        if (!item->coverImage || !item->coverImage->mediaAssets.contains(AssetQuality::low))
            continue;
        const Asset& cover = item->coverImage->mediaAssets.at(AssetQuality::low).assetIdentifier;
        VLogger::trace(LogCategory::media, "Staging profile image to download : {0}", cover->url());
        stage(cover);
    }
    finishStaging();
}

MediaBundle::MediaBundle(std::shared_ptr<QKContent::Institution> content, int firstLocationId, int firstStopId)
    : institution(std::move(content))
    , locationId(firstLocationId)
    , stopId(firstStopId)
{
    for (const auto& location : institution->orderedLocations) {
        VLogger::trace(LogCategory::media, "Staging media for location: {0}", location);
        for (const Asset& asset : location->assetIdentifiers) {
            VLogger::trace(LogCategory::media, "Staging asset to download: {0}", asset->url());
            stage(asset);
        }
    }
    finishStaging();
}

MediaBundle::~MediaBundle()
{
    for (const auto& request : {sizeMediaRequest, downloadMediaRequest}) {
        if (request)
            request->cancel();
    }
}

void MediaBundle::stage(const Asset& asset)
{
    itemsByFile.emplace(asset->absolutePath, items.size());
    count(items.emplace_back(asset), +1);
}

void MediaBundle::finishStaging()
{
    core().serviceManager->downloadEnded.connect(
        *this, [this](const AssetIdentifier& asset) { handleDownloadEnded(asset); });
    readAllFromDisk();
    logProgress(true);
}

void MediaBundle::count(const Item& item, int sign)
{
    const auto addTo = [&](Tally& tally) {
        tally.items += sign;
        tally.bytes = sign > 0 ? tally.bytes + item.length : tally.bytes - item.length;
    };
    if (item.isPruned)
        return;
    addTo(total);
    if (item.isOnDisk)
        addTo(stored);
}

void MediaBundle::readFromDisk(Item& item)
{
    count(item, -1);
    item.isOnDisk = item.asset->hasStorage();
    item.length = item.asset->contentLength();
    count(item, +1);
}

void MediaBundle::readAllFromDisk()
{
    for (Item& item : items)
        readFromDisk(item);
    publishCounts();
}

// By file and not by identifier: another tree of the same institution, or another hotspot, may name the same one.
template<typename Action>
void MediaBundle::forItemsOf(const AssetIdentifier& asset, Action action)
{
    for (auto [entry, end] = itemsByFile.equal_range(asset.absolutePath); entry != end; ++entry)
        action(items[entry->second]);
    publishCounts();
}

void MediaBundle::sizeAsset(const AssetIdentifier& asset)
{
    forItemsOf(asset, [this](Item& item) { readFromDisk(item); });
    completeWhenAllArrived();
}

void MediaBundle::pruneAsset(const AssetIdentifier& asset)
{
    forItemsOf(asset, [&](Item& item) {
        count(item, -1);
        item.isPruned = item.isPruned || item.asset.get() == &asset;
        count(item, +1);
    });
}

std::vector<MediaBundle::Asset> MediaBundle::assetsToDownload() const
{
    std::vector<Asset> assets;
    for (const Item& item : items) {
        if (!item.isOnDisk && !item.isPruned)
            assets.push_back(item.asset);
    }
    return assets;
}

std::vector<MediaBundle::Asset> MediaBundle::assetsToSize() const
{
    std::vector<Asset> assets = assetsToDownload();
    std::erase_if(assets, [](const Asset& asset) { return asset->contentLength() != 0; });
    return assets;
}

void MediaBundle::prepareAssets()
{
    if (institution && institution->usageRecord)
        institution->usageRecord->setDownloaded(true);

    if (!core().config.content.userWantsOfflineMode()) {
        status = Status::onlineOnly;
        preferredAssetsLoaded = true;
        return;
    }
    if (sizeMediaRequest || (downloadMediaRequest && !downloadMediaRequest->isCancelled()))
        return;

    latestRun.dropCallbacks();
    downloadMediaRequest.reset();
    readAllFromDisk();
    reportDuplicates();
    if (assetsToSize().empty())
        downloadOrComplete();
    else
        sizeAssets();
}

void MediaBundle::reportDuplicates() const
{
    std::map<std::string_view, std::string> filedByUrl;
    for (const Asset& asset : assetsToDownload()) {
        std::string& filed = filedByUrl[asset->url()];
        if (!filed.empty()) {
            VLogger::error(LogCategory::media, "Duplicate asset for download: (next lines):\nExisting: {0}\nNew: {1}",
                filed, asset);
            filed += ", ";
        }
        filed += asset->toString();
    }
}

void MediaBundle::sizeAssets()
{
    core().globalState.appState = AppState::sizingMedia;
    const auto request = ContentService::SizeMediaRequest::make(*this);
    sizeMediaRequest = request;
    request->send(latestRun, [this](ContentService::SizeMediaRequest& sizing) {
        if (sizing.isCancelled())
            return;
        sizeMediaRequest.reset();
        VLogger::info(
            LogCategory::media, "Size media finished in {0}: {1}", sizing.processingTimeString(), institution);
        if (institution)
            institution->setNeedsPreferredLoading({institution->id, locationId, stopId});
        downloadOrComplete();
    });
}

void MediaBundle::downloadOrComplete()
{
    if (stored.items < total.items)
        return downloadAssets();
    status = Status::complete;
    preferredAssetsLoaded = true;
}

void MediaBundle::downloadAssets()
{
    if (stored.items == total.items || (downloadMediaRequest && !downloadMediaRequest->isCancelled()))
        return;

    latestRun.dropCallbacks();
    downloadAnalyticsEntry = Analytics::Entry::make(Analytics::EventName::downloadContent);
    const auto request = ContentService::DownloadMediaRequest::make(*this);
    downloadMediaRequest = request;
    request->send(latestRun, [this](ContentService::DownloadMediaRequest& download) {
        if (download.isCancelled())
            return;
        downloadMediaRequest.reset();
        core().globalState.appState = AppState::undefined;
        // A request that the service has turned down must not hold up the start for ever.
        preferredAssetsLoaded = true;
    });
    core().globalState.appState = AppState::loadingEssentialAssets;
    status = Status::inProgress;
}

/// Says whether there was a download to wait for. The app state is given back at once: by the time the download has
/// wound down, it may be another bundle's.
bool MediaBundle::cancelRequests(std::function<void()> onceDownloadHasEnded)
{
    if (const auto sizing = std::exchange(sizeMediaRequest, nullptr)) {
        sizing->cancel();
        leaveAppState(AppState::sizingMedia);
    }
    if (!downloadMediaRequest)
        return false;

    if (!downloadMediaRequest->isCancelled())
        leaveAppState(AppState::loadingEssentialAssets);
    const auto wrapUp = [this, onceDownloadHasEnded = std::move(onceDownloadHasEnded)] {
        downloadMediaRequest.reset();
        VLogger::info(LogCategory::ui, "Cancel downloads completed.");
        onceDownloadHasEnded();
    };
    downloadMediaRequest->cancel(kernel().mainQueue, {latestRun, wrapUp});
    return true;
}

void MediaBundle::cancelDownloads()
{
    // A removal has cancelled them already, and waits for the same end.
    if (status.value() != Status::cleaning || sizeMediaRequest)
        cancelRequests([this] { status = Status::complete; });
}

void MediaBundle::removeDownloads(bool allAssets)
{
    status = Status::cleaning;
    if (cancelRequests([this, allAssets] { removeAssets(allAssets); }))
        return;
    removeAssets(allAssets);
    VLogger::info(LogCategory::ui, "Non-essential media assets removed.");
}

void MediaBundle::removeAssets(bool allAssets)
{
    status = Status::cleaning;
    if (institution) {
        for (const auto& location : institution->orderedLocations)
            deleteMedia(*location, allAssets);
    }
    inflightItems.clear();
    readAllFromDisk();
    status = Status::onlineOnly;
}

std::shared_ptr<ProgressTracker> MediaBundle::newProgressTracker(std::string url)
{
    return inflightItems.emplace_back(std::make_shared<ProgressTracker>(std::move(url)));
}

void MediaBundle::updateProgress(const ProgressTracker& tracker)
{
    const auto isTracker = [&](const auto& each) { return each.get() == &tracker; };
    if (status.value() == Status::cleaning || std::ranges::none_of(inflightItems, isTracker))
        return;
    publishCounts();
    logProgress(false);
}

void MediaBundle::handleDownloadEnded(const AssetIdentifier& asset)
{
    if (!itemsByFile.contains(asset.absolutePath))
        return;
    const auto tracker = std::ranges::find(inflightItems, asset.url(), &ProgressTracker::url);
    if (tracker != inflightItems.end())
        inflightItems.erase(tracker);
    sizeAsset(asset);
}

void MediaBundle::publishCounts()
{
    std::uint64_t received = stored.bytes;
    for (const auto& tracker : inflightItems)
        received += tracker->processedBytes;
    // A file of unknown length has no share in the total until it is there.
    received = std::min(received, total.bytes);

    totalItems = total.items;
    totalBytes = total.bytes;
    processedBytes = received;
    bytesProgress = fraction(static_cast<double>(received), static_cast<double>(total.bytes));
    processedItems = stored.items;
    itemProgress = fraction(stored.items, total.items);
}

void MediaBundle::completeWhenAllArrived()
{
    if (status.value() != Status::inProgress || stored.items < total.items)
        return;
    Analytics::finish(std::move(downloadAnalyticsEntry));
    logProgress(true);
    status = Status::complete;
}

// Progress lines are part of the network's debugging output, though they are written as the media's.
void MediaBundle::logProgress(bool isForced)
{
    if (!VLogger::canLog(LogCategory::network, LogLevel::debug) || (!isForced && sinceLastOutput.elapsedSeconds() < 1))
        return;
    VLogger::info(LogCategory::media, "Download Progress: {0}", *this);
    sinceLastOutput.reset();
}

std::string MediaBundle::toString() const
{
    return format("<DownloadProgressMonitor {0:#,#}/{1:#,#} items ({2:0}%), {3:#,#}/{4:#,#} bytes ({5:0}%)>",
        processedItems.value(), totalItems.value(), std::round(itemProgress.value() * 100), processedBytes.value(),
        totalBytes.value(), std::floor(bytesProgress.value() * 100));
}

} // namespace Kesto
