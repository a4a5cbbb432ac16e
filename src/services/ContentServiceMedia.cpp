/*
 * Finds out how large a bundle's files are and downloads the ones it lacks. A request gathers its
 * assets from the bundle when it is made; its handler then starts transfers on the work queue and
 * counts those in flight in the request itself. Each completion lowers the count and starts
 * whatever may follow, and the request is finished once nothing is left in flight. News for the
 * bundle goes through the main queue. Sizing and downloading each allow one current request at a
 * time, held weakly in the service.
 */
#include "services/ContentService.h"
#include "services/MediaBundle.h"
#include "services/StorageService.h"

#include <algorithm>
#include <set>

namespace Kesto::Services {

namespace {

/// A cancelled request only waits for its last transfers, which may take minutes: it stands in nobody's way.
bool takeTurn(std::weak_ptr<Request>& current, const std::shared_ptr<Request>& request)
{
    // The pointer is weak, so a request that has been destroyed gives up its turn as well: lock()
    // then returns null.
    if (const auto running = current.lock(); running && !running->isFinished() && !running->isCancelled())
        return false;
    current = request;
    return true;
}

void markPreferredAssetsLoaded(MediaBundle& bundle)
{
    bundle.preferredAssetsLoaded = true;
}

} // namespace

ContentService::SizeMediaRequest::SizeMediaRequest(MediaBundle& bundle)
    : mediaBundle(bundle)
{
    // The list is copied here, so that the services thread works through the request's own queue
    // and does not read the bundle.
    std::ranges::copy(bundle.assetsToSize(), std::back_inserter(queue));
}

ContentService::DownloadMediaRequest::DownloadMediaRequest(MediaBundle& bundle)
    : mediaBundle(bundle)
{
    // A set and not a sort, which could leave its range if another thread recorded a length in the middle of it.
    const auto comesFirst = [](const Asset& one, const Asset& other) { return one->compareTo(*other) < 0; };
    const std::vector<Asset> assets = bundle.assetsToDownload();
    // It is a multiset because a plain set would drop an asset that compares equal to another.
    // Splitting the sorted list keeps the order within both groups.
    for (const Asset& asset : std::multiset(assets.begin(), assets.end(), comesFirst)) {
        if (asset->preferredLoading()) {
            VLogger::trace(LogCategory::media, "Staging preferred asset: {0}", asset);
            preferredAssets.push_back(asset);
        } else
            normalAssets.push_back(asset);
    }
    // With no preferred download to complete, completeDownload() would never raise the flag, so it
    // is raised from here.
    if (preferredAssets.empty())
        kernel().mainQueue.dispatch(bundle, [&bundle] { markPreferredAssetsLoaded(bundle); });
}

void ContentService::transitionToState(LifecycleState newState)
{
    if (newState == LifecycleState::shutdown) {
        // This runs on the work queue because the weak pointers and mediaWork belong to its
        // thread. Dropping the callbacks also lets go of the completions, which hold their
        // request.
        workQueue.dispatchPriority(*this, [this] {
            for (const auto& request : {currentDownloadRequest.lock(), currentSizeRequest.lock()}) {
                if (request)
                    request->cancel();
            }
            mediaWork.dropCallbacks();
        });
    }
    Service::transitionToState(newState);
}

void ContentService::tellBundle(const Handle<MediaBundle>& bundle, std::function<void(MediaBundle&)> news)
{
    mainQueue.dispatch(*this, [bundle, news = std::move(news)] {
        // The handle is tested when the step runs, not when it is queued: the bundle may have gone
        // in between, and the news is then dropped.
        if (bundle)
            news(*bundle);
    });
}

bool ContentService::handleSizeMediaRequest(const std::shared_ptr<SizeMediaRequest>& request)
{
    if (!takeTurn(currentSizeRequest, request)) {
        request->error = ServiceError("Invalid simultaneous sizing requests.");
        return true;
    }
    continueSizing(request);
    return false;
}

// Tops the transfers up to headRequestMaxCount. With 120 assets the first call starts 50, and the
// next 70 completions start one each; the last 50 only lower the count, and the one that brings it
// to 0 finishes the request. An empty queue finishes at once. A cancelled request starts nothing
// more but still waits for what is in flight.
void ContentService::continueSizing(const std::shared_ptr<SizeMediaRequest>& request)
{
    while (!request->isCancelled() && !request->queue.empty() && request->assetsBeingSized < headRequestMaxCount) {
        startSizing(request, request->queue.front());
        // Popped only after the start, because startSizing() gets a reference to this very element
        // and copies it into its completion.
        request->queue.pop_front();
    }
    if (request->assetsBeingSized == 0)
        request->finish();
}

void ContentService::startSizing(const std::shared_ptr<SizeMediaRequest>& request, const Asset& asset)
{
    const auto complete = [this, request, asset](NetworkService::HttpRequest& head) {
        // A file that has arrived in the meantime knows its size better.
        if (!head.error && head.hasSuccessStatus() && !asset->hasStorage())
            asset->setContentLength(head.contentLength);
        // `isGone` is read now and captured by value, since the news runs later on another thread.
        // A request that failed in some other way still reaches sizeAsset(), with no new length
        // recorded.
        tellBundle(request->mediaBundle, [asset, isGone = head.isGone()](MediaBundle& bundle) {
            isGone ? bundle.pruneAsset(*asset) : bundle.sizeAsset(*asset);
        });
        // The count must fall before continueSizing() looks at it, or the slot would not be reused
        // and the last completion would never see 0.
        --request->assetsBeingSized;
        continueSizing(request);
    };
    ++request->assetsBeingSized;
    NetworkService::HttpRequest::make(asset->httpCommand->headCommand())->send(workQueue, mediaWork, complete);
}

bool ContentService::handleDownloadMediaRequest(const std::shared_ptr<DownloadMediaRequest>& request)
{
    // Tested ahead of takeTurn(), so that a request already cancelled does not become the current
    // one.
    if (request->isCancelled())
        return true;
    if (!takeTurn(currentDownloadRequest, request)) {
        request->error = ServiceError("Invalid simultaneous download requests.");
        return true;
    }
    for (const Asset& asset : request->preferredAssets)
        startDownload(request, asset, true);
    // While preferred downloads are counted this does nothing; their last completion moves on to
    // the normal ones. With nothing to fetch at all it finishes the request here.
    continueDownloading(request);
    return false;
}

void ContentService::continueDownloading(const std::shared_ptr<DownloadMediaRequest>& request)
{
    if (request->preferredAssetsDownloading > 0)
        return;
    startNormalDownloads(request);
    if (request->assetsDownloading == 0)
        request->finish();
}

void ContentService::startNormalDownloads(const std::shared_ptr<DownloadMediaRequest>& request)
{
    auto& waiting = request->normalAssets;
    while (!waiting.empty() && request->assetsDownloading < concurrentDownloadRequests) {
        startDownload(request, waiting.front(), false);
        waiting.pop_front();
    }
}

void ContentService::startDownload(
    const std::shared_ptr<DownloadMediaRequest>& request, const Asset& asset, bool isPreferred)
{
    ++(isPreferred ? request->preferredAssetsDownloading : request->assetsDownloading);
    // Takes any arguments, so that it serves both a plain dispatch and a finished storage request.
    // It ignores them: a failed download lowers the count just like a good one.
    const auto complete = [this, request, isPreferred](auto&&...) { completeDownload(request, isPreferred); };

    // The tour fetches what it shows, and may have been here first.
    if (asset->hasStorage()) {
        tellBundle(request->mediaBundle, [asset](MediaBundle& bundle) { bundle.sizeAsset(*asset); });
        // Dispatched and not called directly: startNormalDownloads() pops the asset only after
        // this returns, so a direct call would find the same asset at the front and start it
        // again.
        workQueue.dispatch(mediaWork, complete);
    } else
        StorageService::DownloadAssetRequest::make(asset, request->mediaBundle)->send(workQueue, mediaWork, complete);
}

void ContentService::completeDownload(const std::shared_ptr<DownloadMediaRequest>& request, bool wasPreferred)
{
    // A cancelled request is finished at its next completion, further down, even if other
    // transfers still run. Their completions arrive later and end here.
    if (request->isFinished())
        return;

    if (!wasPreferred)
        --request->assetsDownloading;
    else if (--request->preferredAssetsDownloading == 0) {
        VLogger::info(LogCategory::content, "Preferred Assets Downloaded");
        tellBundle(request->mediaBundle, markPreferredAssetsLoaded);
        startNormalDownloads(request);
    }

    if (request->isCancelled()) {
        VLogger::info(LogCategory::content, "Download Request Canceled");
        request->finish();
        return;
    }
    // The queue is told only where a normal file hands on to the next, not where the first of them starts.
    const std::size_t queued = request->normalAssets.size();
    continueDownloading(request);
    // With three normal files this logs 1 and then 0: the first completion starts the second file,
    // the second starts the third, and the third finds nothing to start.
    if (!wasPreferred && request->normalAssets.size() < queued)
        VLogger::info(LogCategory::content, "Normal Assets Remaining Queue : {0}", request->normalAssets.size());
}

} // namespace Kesto::Services
