/*
 * Compares a download through the app's storage service with a plain libcurl transfer of the same
 * file, by speed, by added delay and by memory. Download holds the server's file, the harness and
 * the curl handle. Both ways write to the same path, so checkAndDelete has to run after each
 * transfer and before the next. timeBothWays alternates the two and compares their medians, while
 * the memory figure uses the service alone.
 */
#include "host/net/Curl.h"
#include "services/StorageService.h"
#include "support/Figure.h"
#include "support/SampleHarness.h"

#include <algorithm>
#include <fstream>

#include <unistd.h>

namespace Kesto::Bench {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr std::uintmax_t megabyte = 1 << 20;
constexpr std::uintmax_t largeSize = 512 * megabyte;
constexpr std::uintmax_t smallSize = 50'000;
// The pace of the frame loop in throughTheServices, and the unit of the small file's extra delay.
constexpr Seconds frame(Testing::Harness::frameSeconds);

/// A file of the given size on the sample server, and the two ways to bring it to the disk. Both have connected once.
class Download {
public:
    explicit Download(std::uintmax_t size)
        : size(size)
    {
        const auto source = harness.device.facts.dataFolder / "source";
        std::ofstream(source).close();
        // Stretching an empty file gives it its size without writing the content, which reads as
        // zeros.
        resize_file(source, size);
        harness.server.route("/file", Sample::Reply{.file = source});
        harness.connect();
        asset = std::make_shared<AssetIdentifier>(HttpCommand(HttpCommand::Verb::get, harness.server.url("/file")),
            "film.mp4", AssetType::video, AssetPath::forInstitution(1));
        easy = Host::Curl::makeEasy(asset->url(), harness.host.networkPolicy());

        harness.complete(Services::NetworkService::HttpRequest::make(asset->httpCommand->headCommand()));
        // With NOBODY set the transfer asks for the headers alone, so the handle opens a
        // connection that later transfers can reuse.
        curl_easy_setopt(easy.get(), CURLOPT_NOBODY, 1L);
        curl_easy_perform(easy.get());
        // Asking for a GET also clears NOBODY. Without this, bare() would receive no content.
        curl_easy_setopt(easy.get(), CURLOPT_HTTPGET, 1L);
    }

    void bare()
    {
        const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(asset->absolutePath.c_str(), "wb"), std::fclose);
        // The handle keeps this pointer after the file is closed, so it has to be set again before
        // each transfer.
        curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, file.get());
        curl_easy_perform(easy.get());
        // The order matters: fflush hands the buffered rest to the system, and fsync then waits
        // until the system has it on the disk.
        std::fflush(file.get());
        fsync(fileno(file.get()));
    }

    /// From the request to its completion, with frames at the screen's real pace.
    void throughTheServices(const std::function<void()>& eachFrame = [] {})
    {
        bool isComplete = false;
        Services::StorageService::DownloadAssetRequest::make(asset)->send(harness, [&](auto&) { isComplete = true; });
        // Due times advance by a fixed step, so a late frame does not shift the ones after it.
        // Completion is looked at once a frame, which rounds the measured time up to the frame
        // that notices it.
        for (auto due = Clock::now() + frame; !isComplete; due += frame) {
            std::this_thread::sleep_until(due);
            harness.frames();
            eachFrame();
        }
    }

    void checkAndDelete()
    {
        // bare() ignores curl's result, so this comparison is what catches a transfer cut short. A
        // file that does not exist makes file_size throw.
        if (std::filesystem::file_size(asset->absolutePath) != size)
            throw std::runtime_error("The download failed");
        asset->deleteStorage();
    }

private:
    const std::uintmax_t size;
    Testing::SampleHarness harness;
    std::shared_ptr<AssetIdentifier> asset;
    // Declared after the harness, so the handle is closed before the harness is torn down.
    Host::Curl::Easy easy{nullptr, curl_easy_cleanup};
};

/// The median time of each way, taken in turns: bare first.
std::pair<Seconds, Seconds> timeBothWays(std::uintmax_t size, std::size_t turns)
{
    Download download(size);
    std::vector<Seconds> bare;
    std::vector<Seconds> ours;
    const auto time = [&](auto way) {
        const auto start = Clock::now();
        way();
        const Seconds taken = Clock::now() - start;
        download.checkAndDelete();
        return taken;
    };
    for (std::size_t turn = 0; turn < turns; ++turn) {
        bare.push_back(time([&] { download.bare(); }));
        ours.push_back(time([&] { download.throughTheServices(); }));
    }
    std::ranges::sort(bare);
    std::ranges::sort(ours);
    // The turns are odd in number, so the middle element is the median: index 2 of 5, or 20 of 41.
    return {bare[turns / 2], ours[turns / 2]};
}

double largeFileSpeed()
{
    const auto [bare, ours] = timeBothWays(largeSize, 5);
    // Times are divided the other way round to give a speed: 1 s bare against 1.25 s through the
    // services is 0.8.
    return bare / ours;
}

double smallFileExtraFrames()
{
    const auto [bare, ours] = timeBothWays(smallSize, 41);
    return (ours - bare) / frame;
}

double residentMegabytes()
{
    std::uintmax_t mappedPages = 0;
    std::uintmax_t residentPages = 0;
    // The first two numbers in statm are the total and the resident size, both in pages, hence the
    // page size below.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return static_cast<double>(residentPages * static_cast<std::uintmax_t>(getpagesize())) / megabyte;
}

double largeFileMemory()
{
    Download download(largeSize);
    // Taken once the harness is up and connected, so that its own memory is not counted. The peak
    // is then sampled once a frame.
    const double before = residentMegabytes();
    double peak = before;
    download.throughTheServices([&] { peak = std::max(peak, residentMegabytes()); });
    download.checkAndDelete();
    return peak - before;
}

const Figure speed("Download of 512 MB: speed", largeFileSpeed, "x libcurl", atLeast(0.8));
const Figure memory("Download of 512 MB: memory", largeFileMemory, "MB more", atMost(8));
const Figure latency("Download of 50 kB: over libcurl", smallFileExtraFrames, "frames", atMost(3));

} // namespace
} // namespace Kesto::Bench
