#include "services/StorageService.h"

#include "core/Core.h"
#include "engine/Files.h"
#include "kernel/KestoException.h"
#include "kernel/VLogger.h"
#include "services/Manager.h"

namespace Kesto::Services {

namespace {

using HttpRequest = NetworkService::HttpRequest;
using Bytes = std::shared_ptr<const std::string>;

Bytes share(std::optional<std::string> bytes)
{
    return bytes ? std::make_shared<const std::string>(std::move(*bytes)) : nullptr;
}

template<typename Type>
void finishAll(
    const std::vector<std::shared_ptr<Type>>& waiting, const Bytes& bytes, const std::optional<ServiceError>& error)
{
    for (const auto& request : waiting) {
        request->bytes = bytes;
        request->error = error;
        request->finish();
    }
}

bool passesNetworkGate(Request& request)
{
    const NetworkStatus status = core().currentNetworkStatus();
    if (status == NetworkStatus::online || status == NetworkStatus::cellular)
        return true;
    request.error = ServiceError("Attempt to update data while network not online");
    return false;
}

/// The disk, or the room that the download leaves, refused the asset itself. An error page that it could not take is
/// still the server's answer.
bool wasRefusedByDisk(const HttpRequest& exchange)
{
    return exchange.couldNotStore() && (exchange.responseCode == 0 || exchange.hasSuccessStatus());
}

std::optional<ServiceError> errorOf(const HttpRequest& exchange)
{
    // An asset that the disk could not take, or a download that its room kept from beginning, says so: reported as a
    // bad response code (0 where nothing was asked), it would read as a server's fault and hide what the user can
    // mend.
    if (wasRefusedByDisk(exchange) && exchange.error)
        return exchange.error;
    if (!exchange.hasSuccessStatus())
        return ServiceError("Bad response code ({0}) for url: {1}", exchange.responseCode, exchange.command.url());
    return exchange.error;
}

std::optional<ServiceError> store(const AssetIdentifier& asset, std::string_view body)
{
    Files::Writer writer(asset.absolutePath, asset.temporaryPath());
    std::error_code error = writer.append(body);
    if (!error)
        error = writer.commit();
    if (error)
        return ServiceError("Could not store the reply ({0}) for url: {1}", error.message(), asset.url());
    return std::nullopt;
}

constexpr std::uint64_t megabyte = std::uint64_t{1} << 20;

/// A reply held in memory: the content of a location of 2,000 stops is 14 MB.
constexpr std::uint64_t largestReplyInMemory = 32 * megabyte;

/// The most that a body of a kind may bring, whatever its reply or its size check announces: room for the largest of
/// each kind that a tour serves.
std::uint64_t largestOfKind(AssetType type)
{
    switch (type) {
    case AssetType::json:
        return largestReplyInMemory;
    case AssetType::audio:
        return 256 * megabyte;
    case AssetType::video:
        return 4096 * megabyte;
    default:
        return 64 * megabyte;
    }
}

/// A body is held to what its kind may have, and below that to what its reply announces, else to the length that its
/// size check recorded; one held in memory is held to what a phone can spare as well. A server may announce any length:
/// the kind's limit is what bounds one file.
void limitBody(HttpRequest& exchange, const AssetIdentifier& asset, bool isStreamed)
{
    const std::uint64_t largest = largestOfKind(asset.type);
    exchange.knownLength = asset.contentLength();
    exchange.largestBody = isStreamed ? largest : std::min(largest, largestReplyInMemory);
    exchange.unannouncedLimit = exchange.knownLength > 0 ? exchange.knownLength : largest;
}

/// Media for offline use leave the room that the user keeps. The pictures stored always leave a reserve that nothing
/// else keeps, which holds however many of them a reply names. Content is checked in memory before it is stored.
HttpRequest::KeptRoom roomKeptFor(const AssetIdentifier& asset, bool isStreamed)
{
    if (!isStreamed)
        return HttpRequest::KeptRoom::none;
    return asset.forcedCached ? HttpRequest::KeptRoom::reserve : HttpRequest::KeptRoom::usersRoom;
}

// What the server announced at the sizing may be missing or out of date.
void recordTrueSize(AssetIdentifier& asset)
{
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(asset.absolutePath, error);
    if (error || asset.type == AssetType::json || size == asset.contentLength())
        return;
    if (const auto failure = asset.setContentLength(size))
        VLogger::warning(LogCategory::storage, "Could not record the size of {0}: {1}", asset, failure.message());
}

} // namespace

StorageService::RawDataRequest::RawDataRequest(
    std::shared_ptr<AssetIdentifier> asset, DataCacheMode mode, ReplyCheck check)
    : assetIdentifier(std::move(asset))
    , cacheMode(mode)
    , accepts(std::move(check))
{
}

StorageService::DownloadAssetRequest::DownloadAssetRequest(
    std::shared_ptr<AssetIdentifier> asset, Handle<MediaBundle> bundle, ReplyCheck check)
    : assetIdentifier(std::move(asset))
    , mediaBundle(std::move(bundle))
    , accepts(std::move(check))
{
}

StorageService::StorageService(Manager& serviceManager)
    : Service(ServiceName::storage, serviceManager)
    , manager(serviceManager)
{
}

void StorageService::registerEndpointHandlers()
{
    registerEndpointHandler(&StorageService::handleRawDataRequest);
    registerEndpointHandler(&StorageService::handleDownloadAssetRequest);
}

bool StorageService::handleRawDataRequest(const std::shared_ptr<RawDataRequest>& request)
{
    if (request->error || request->bytes)
        return true;

    const bool isCacheOnly = request->cacheMode == DataCacheMode::cacheOnly;
    if (isCacheOnly || request->cacheMode == DataCacheMode::cacheAndUpdate) {
        request->bytes = share(request->assetIdentifier->readBytes());
        if (request->bytes && (isCacheOnly || core().currentNetworkStatus() != NetworkStatus::online))
            return true;
    }
    if (!passesNetworkGate(*request))
        return true;

    auto& waiting = rawDataRequests[request->assetIdentifier.get()];
    waiting.push_back(request);
    if (waiting.size() == 1) {
        DownloadAssetRequest::make(request->assetIdentifier, nullptr, request->accepts)
            ->send(workQueue, *this, [this](DownloadAssetRequest& download) { completeRawData(download); });
    }
    return false;
}

void StorageService::completeRawData(const DownloadAssetRequest& download)
{
    Bytes bytes = share(download.assetIdentifier->readBytes());
    if (!bytes)
        bytes = download.bytes;
    std::optional<ServiceError> error = download.error;
    if (!bytes && !error)
        error = ServiceError("Asset download failed for unknown reason.");
    finishAll(rawDataRequests.extract(download.assetIdentifier.get()).mapped(), bytes, error);
}

bool StorageService::handleDownloadAssetRequest(const std::shared_ptr<DownloadAssetRequest>& request)
{
    if (!request->assetIdentifier->httpCommand)
        throw KestoException("Attempt to download an asset without a source: {0}", request->assetIdentifier);
    if (!passesNetworkGate(*request))
        return true;

    auto& waiting = downloadAssetRequests[request->assetIdentifier.get()];
    waiting.push_back(request);
    if (waiting.size() > 1)
        return false;

    auto& line = downloadsByFile[request->assetIdentifier->temporaryPath()];
    line.push_back(request);
    if (line.size() == 1)
        startExchange(request);
    return false;
}

void StorageService::startExchange(const std::shared_ptr<DownloadAssetRequest>& request, bool mayStore)
{
    const AssetIdentifier& asset = *request->assetIdentifier;
    const bool isCached = mayStore && (asset.forcedCached || core().config.content.userWantsOfflineMode());
    // A reply that has to pass a check waits for it in memory.
    const bool isStreamed = isCached && !request->accepts;
    const auto complete = [this, request, isCached](HttpRequest& exchange) {
        // A full or read-only disk, or one without the room that the download leaves, must not keep from the tour
        // what it is waiting to show: it has it from memory, and the disk is left alone.
        if (wasRefusedByDisk(exchange) && rawDataRequests.contains(request->assetIdentifier.get()))
            startExchange(request, false);
        else
            completeDownload(*request, exchange, isCached);
    };
    // The bundle expects one transfer for each download.
    const Handle<MediaBundle> monitor = mayStore ? request->mediaBundle : nullptr;
    const auto exchange = HttpRequest::make(*asset.httpCommand, isStreamed ? asset.absolutePath : "", monitor);
    limitBody(*exchange, asset, isStreamed);
    exchange->keptRoom = roomKeptFor(asset, isStreamed);
    exchange->send(workQueue, *this, complete);
}

void StorageService::completeDownload(const DownloadAssetRequest& request, HttpRequest& exchange, bool isCached)
{
    const auto& asset = request.assetIdentifier;
    std::optional<ServiceError> error = errorOf(exchange);
    if (exchange.isGone())
        asset->setHasQuestionableSource(true);
    if (!error && request.accepts && !request.accepts(exchange.responseBodyAsString()))
        error = ServiceError("Unusable reply for url: {0}", asset->url());

    // An error page, or half a body, is not the asset.
    const Bytes bytes = error ? nullptr : share(std::move(exchange.responseBody));
    if (isCached && bytes)
        error = store(*asset, *bytes);
    if (isCached && !error)
        recordTrueSize(*asset);

    mainQueue.dispatch(*this, [this, asset] { manager.downloadEnded.emit(*asset); });
    finishAll(downloadAssetRequests.extract(asset.get()).mapped(), bytes, error);

    const auto line = downloadsByFile.find(asset->temporaryPath());
    line->second.pop_front();
    if (line->second.empty())
        downloadsByFile.erase(line);
    else
        startExchange(line->second.front());
}

} // namespace Kesto::Services
