#pragma once

#include "cache/HttpCommand.h"
#include "engine/ports/HttpClient.h"
#include "services/DiskRoom.h"
#include "services/Service.h"

#include <list>

namespace Kesto {
class MediaBundle;
}

namespace Kesto::Services {

class NativeHttpRequest;

/// Runs every HTTP exchange of the services. Exchanges are started, watched and ended on the main thread, so nothing
/// completes while no frames run.
class NetworkService final : public Service {
public:
    /// One exchange. It has an error when the exchange broke down or was cancelled, when its body could not be stored,
    /// and when the server answered with an error status.
    class HttpRequest : public RequestOf<HttpRequest, ServiceName::network> {
    public:
        /// Without a destination the body is kept in memory.
        explicit HttpRequest(HttpCommand, std::string destinationFile = {}, Handle<MediaBundle> progressMonitor = {});

        void addHeader(std::string_view name, std::string value) { command.addHeader(name, std::move(value)); }

        bool hasSuccessStatus() const { return responseCode >= 200 && responseCode <= 299; }
        /// The server says that the resource does not exist, or no longer does.
        bool isGone() const { return responseCode == 404 || responseCode == 410; }
        /// Ignores the name's case.
        std::optional<std::string> responseHeader(std::string_view name) const;
        std::string_view responseBodyAsString() const { return responseBody ? *responseBody : std::string_view(); }

        std::string toString() const override;

        HttpCommand command;
        const std::string destinationFile;
        const Handle<MediaBundle> progressMonitor;
        const int serialNumber;

        /// What the reply may bring: no more than it announces, nor than `largestBody`, and where it announces no
        /// length, than `unannouncedLimit` either.
        std::uint64_t largestBody = HttpClient::smallReplyLimit;
        std::uint64_t unannouncedLimit = std::numeric_limits<std::uint64_t>::max();
        /// The body's length as known from before, or 0.
        std::uint64_t knownLength = 0;
        /// What a download into a file leaves free on the disk: one that would take it is not begun, and one under way
        /// ends when its next bytes would.
        enum class KeptRoom {
            /// Nothing: the file is stored whenever the disk can take it.
            none,
            /// `DiskRoom::reserveMegabytes`.
            reserve,
            /// The room that the user keeps, `diskSpaceRequirement`.
            usersRoom,
        };
        KeptRoom keptRoom = KeptRoom::none;

        /// 0 when no reply began.
        int responseCode = 0;
        HttpClient::Headers responseHeaders;
        std::optional<std::string> responseBody;
        /// As the server announced it; 0 when it did not.
        std::uint64_t contentLength = 0;
        /// Set when the error is the disk's and not the network's.
        std::atomic<StoreFailure> storeFailure = StoreFailure::none;
        bool couldNotStore() const { return storeFailure != StoreFailure::none; }
        /// The room that the download leaves kept the body from the disk, before it began or part-way: one error for
        /// both. In the disk's own words, "No space left on device", it would read as a full disk while the room is
        /// still free.
        void refuseForRoom();

    private:
        friend class NetworkService;

        bool hasExchangeEnded = false;
    };

    /// Cancels the exchanges in flight or, when there is none, the next to start.
    class CancelDownloadsRequest : public RequestOf<CancelDownloadsRequest, ServiceName::network> {};

    explicit NetworkService(Manager&);
    ~NetworkService() override;

private:
    void registerEndpointHandlers() override;
    bool handleHttpRequest(const std::shared_ptr<HttpRequest>&);
    bool handleCancelDownloadsRequest(const std::shared_ptr<CancelDownloadsRequest>&);

    std::shared_ptr<DiskRoom> roomKeptBy(const HttpRequest&) const;
    void startExchange(std::shared_ptr<HttpRequest>);
    void endUnbegun(const std::shared_ptr<HttpRequest>&);
    void updateHook();
    void poll();

    std::list<NativeHttpRequest> inFlightRequests; // main thread
    const std::shared_ptr<DiskRoom> usersRoom;
    const std::shared_ptr<DiskRoom> reserve;
    std::atomic<bool> isAnyInFlight = false;
    std::atomic<bool> isCheckingResponses = false;
    std::atomic<bool> cancelDownloadsRequested = false;
};

} // namespace Kesto::Services
