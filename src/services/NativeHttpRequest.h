#pragma once

#include "services/NetworkService.h"
#include "services/ProgressTracker.h"

namespace Kesto::Services {

/// One exchange on the device's HTTP client; destroying it aborts the transfer. Main thread.
class NativeHttpRequest : public Owner {
public:
    /// A download into a file spends `diskRoom`, if there is one.
    NativeHttpRequest(std::shared_ptr<NetworkService::HttpRequest>, std::shared_ptr<DiskRoom> diskRoom);
    NativeHttpRequest(const NativeHttpRequest&) = delete;
    ~NativeHttpRequest();

    /// `onEnd` may destroy this object.
    void start(Completion onEnd);
    bool isFinished() const { return response.has_value(); }
    bool spends(const DiskRoom& room) const { return diskRoom.get() == &room; }
    std::uint64_t downloadedBytes() const { return engineRequest->receivedBytes(); }
    /// 0 until the server has announced one.
    std::uint64_t contentLength() const { return engineRequest->contentLength(); }
    void updateProgress();

    /// Each writes the outcome into the request.
    void processResponse();
    void cancel();

    const std::shared_ptr<NetworkService::HttpRequest> httpRequest;

private:
    HttpClient::Request buildEngineRequest() const;

    const std::shared_ptr<DiskRoom> diskRoom;
    std::shared_ptr<HttpClient::Exchange> engineRequest;
    std::optional<HttpClient::Response> response;
    std::shared_ptr<ProgressTracker> progress;
};

} // namespace Kesto::Services
