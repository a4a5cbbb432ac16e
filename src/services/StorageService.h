#pragma once

#include "cache/AssetIdentifier.h"
#include "services/NetworkService.h"

#include <deque>

namespace Kesto::Services {

/// Puts the disk cache and the network together. Requests that carry the same identifier object share one download;
/// downloads of different identifiers into one file run one after the other.
class StorageService final : public Service {
public:
    enum class DataCacheMode { undefined, cacheOnly, cacheAndUpdate, updateOnly };

    /// Says whether a reply is what was asked for; one that is not leaves the cached file alone. Services thread.
    using ReplyCheck = std::function<bool(std::string_view body)>;

    /// An asset's bytes. After a failed refresh, or when they could not be stored, it has both bytes and an error.
    class RawDataRequest : public RequestOf<RawDataRequest, ServiceName::storage> {
    public:
        RawDataRequest(std::shared_ptr<AssetIdentifier>, DataCacheMode, ReplyCheck = {});

        std::string_view dataAsString() const { return bytes ? *bytes : std::string_view(); }

        const std::shared_ptr<AssetIdentifier> assetIdentifier;
        const DataCacheMode cacheMode;
        const ReplyCheck accepts;

        std::shared_ptr<const std::string> bytes;
    };

    /// Fetches an asset into its file when it is forced into the cache or offline mode is wanted, else into `bytes`.
    class DownloadAssetRequest : public RequestOf<DownloadAssetRequest, ServiceName::storage> {
    public:
        explicit DownloadAssetRequest(std::shared_ptr<AssetIdentifier>, Handle<MediaBundle> = {}, ReplyCheck = {});

        const std::shared_ptr<AssetIdentifier> assetIdentifier;
        /// Told of the progress.
        const Handle<MediaBundle> mediaBundle;
        const ReplyCheck accepts;

        std::shared_ptr<const std::string> bytes;
    };

    explicit StorageService(Manager&);

private:
    template<typename Type>
    using WaitingLists = std::unordered_map<const AssetIdentifier*, std::vector<std::shared_ptr<Type>>>;

    void registerEndpointHandlers() override;
    bool handleRawDataRequest(const std::shared_ptr<RawDataRequest>&);
    bool handleDownloadAssetRequest(const std::shared_ptr<DownloadAssetRequest>&);

    void startExchange(const std::shared_ptr<DownloadAssetRequest>&, bool mayStore = true);
    void completeDownload(const DownloadAssetRequest&, NetworkService::HttpRequest&, bool isCached);
    void completeRawData(const DownloadAssetRequest&);

    Manager& manager;

    WaitingLists<RawDataRequest> rawDataRequests;
    WaitingLists<DownloadAssetRequest> downloadAssetRequests;
    /// By temporary file, which names that differ only in their extension share. The first of a line is under way.
    std::unordered_map<std::string, std::deque<std::shared_ptr<DownloadAssetRequest>>> downloadsByFile;
};

} // namespace Kesto::Services
