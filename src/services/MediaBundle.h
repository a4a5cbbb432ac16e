#pragma once

#include "kernel/EnumNames.h"
#include "kernel/Observable.h"
#include "kernel/Stopwatch.h"
#include "services/ProgressTracker.h"

#include <map>

namespace QKContent {
class Institution;
class SearchContent;
} // namespace QKContent

namespace Kesto {

class AssetIdentifier;

namespace Analytics {
class Entry;
}
namespace Services {
class Request;
}

/// The download set of one institution's media, or of the institution list's covers: it sizes and fetches what is
/// missing and tells how far it has come. An item counts as done exactly while its file is on disk, whoever fetched it.
/// Main thread. Destroying a bundle cancels its work.
class MediaBundle : public Owner {
public:
    using Asset = std::shared_ptr<AssetIdentifier>;

    enum class Status { undefined, onlineOnly, inProgress, complete, cleaning };
    friend constexpr auto enumNames(Status)
    {
        return nameTable({"Undefined", "OnlineOnly", "InProgress", "Complete", "Cleaning"});
    }

    explicit MediaBundle(const QKContent::SearchContent&);
    /// The assets of the location and stop that the user is about to see (0 for none) are fetched first.
    MediaBundle(std::shared_ptr<QKContent::Institution>, int locationId, int stopId);
    ~MediaBundle();

    /// Sizes and downloads what the offline wish asks for. Changes nothing while that is already under way.
    void prepareAssets();
    /// Takes effect when the file under way has ended; the status is then `complete`, although files are missing.
    void cancelDownloads();
    /// Cancels, then deletes every file, or all but the panoramas and photos.
    void removeDownloads(bool allAssets);

    /// For the content service.
    std::vector<Asset> assetsToSize() const;
    std::vector<Asset> assetsToDownload() const;
    void sizeAsset(const AssetIdentifier&);
    void pruneAsset(const AssetIdentifier&);

    /// For the network service.
    std::shared_ptr<ProgressTracker> newProgressTracker(std::string url);
    void updateProgress(const ProgressTracker&);

    std::string toString() const;

    Observable<Status> status;
    Observable<int> processedItems;
    Observable<int> totalItems;
    Observable<float> itemProgress;
    Observable<std::uint64_t> processedBytes;
    Observable<std::uint64_t> totalBytes;
    Observable<float> bytesProgress;
    /// The tour can start: the preferred assets have been fetched, or have failed. Once true it stays so.
    Observable<bool> preferredAssetsLoaded;
    /// What a loading screen's skip runs. The bundle neither sets nor runs it.
    Completion cancelAction;

private:
    struct Item {
        Asset asset;
        std::uint64_t length = 0;
        bool isOnDisk = false;
        bool isPruned = false;
    };

    struct Tally {
        int items = 0;
        std::uint64_t bytes = 0;
    };

    void stage(const Asset&);
    void finishStaging();
    void readFromDisk(Item&);
    void readAllFromDisk();
    void count(const Item&, int sign);
    template<typename Action>
    void forItemsOf(const AssetIdentifier&, Action);

    void reportDuplicates() const;
    void sizeAssets();
    void downloadOrComplete();
    void downloadAssets();
    void handleDownloadEnded(const AssetIdentifier&);
    bool cancelRequests(std::function<void()> onceDownloadHasEnded);
    void removeAssets(bool allAssets);
    void publishCounts();
    void completeWhenAllArrived();
    void logProgress(bool isForced);

    const std::shared_ptr<QKContent::Institution> institution;
    const int locationId = 0;
    const int stopId = 0;

    std::vector<Item> items;
    std::multimap<std::string_view, std::size_t> itemsByFile;
    Tally total;
    Tally stored;
    std::vector<std::shared_ptr<ProgressTracker>> inflightItems;

    std::shared_ptr<Services::Request> sizeMediaRequest;
    std::shared_ptr<Services::Request> downloadMediaRequest;
    /// Owns the callbacks of the latest requests; those of earlier ones must not undo what came after them.
    Owner latestRun;
    Pooled<Analytics::Entry> downloadAnalyticsEntry;
    Stopwatch sinceLastOutput;
};

} // namespace Kesto
