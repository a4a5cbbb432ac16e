#include "services/NetworkService.h"

#include "core/Core.h"
#include "services/NativeHttpRequest.h"

#include <algorithm>

namespace Kesto::Services {

namespace {

std::atomic<int> nextSerialNumber = 0;

} // namespace

NetworkService::HttpRequest::HttpRequest(HttpCommand httpCommand, std::string file, Handle<MediaBundle> monitor)
    : command(std::move(httpCommand))
    , destinationFile(std::move(file))
    , progressMonitor(std::move(monitor))
    , serialNumber(nextSerialNumber++)
{
}

std::optional<std::string> NetworkService::HttpRequest::responseHeader(std::string_view header) const
{
    HttpClient::Response response;
    response.headers = responseHeaders;
    return response.header(header);
}

void NetworkService::HttpRequest::refuseForRoom()
{
    error = ServiceError("No room on the disk for: {0}", command.loggedUrl());
    storeFailure = StoreFailure::noRoom;
}

std::string NetworkService::HttpRequest::toString() const
{
    return format("<HttpRequest #{0} {1} \"{2}\">", serialNumber, command.verb, command.loggedUrl());
}

NetworkService::NetworkService(Manager& manager)
    : Service(ServiceName::network, manager)
    , usersRoom(std::make_shared<DiskRoom>([] { return core().config.content.diskSpaceRequirement(); }))
    , reserve(std::make_shared<DiskRoom>([] { return DiskRoom::reserveMegabytes; }))
{
    workQueue.addBeforeUpdate(*this, [this] { updateHook(); });
}

NetworkService::~NetworkService() = default;

void NetworkService::registerEndpointHandlers()
{
    registerEndpointHandler(&NetworkService::handleHttpRequest);
    registerEndpointHandler(&NetworkService::handleCancelDownloadsRequest);
}

bool NetworkService::handleHttpRequest(const std::shared_ptr<HttpRequest>& request)
{
    if (request->hasExchangeEnded)
        return true;
    mainQueue.dispatch(*this, [this, request] { startExchange(request); });
    return false;
}

bool NetworkService::handleCancelDownloadsRequest(const std::shared_ptr<CancelDownloadsRequest>&)
{
    cancelDownloadsRequested = true;
    return true;
}

std::shared_ptr<DiskRoom> NetworkService::roomKeptBy(const HttpRequest& request) const
{
    switch (request.keptRoom) {
    case HttpRequest::KeptRoom::reserve:
        return reserve;
    case HttpRequest::KeptRoom::usersRoom:
        return usersRoom;
    case HttpRequest::KeptRoom::none:
        break;
    }
    return nullptr;
}

void NetworkService::startExchange(std::shared_ptr<HttpRequest> request)
{
    auto room = roomKeptBy(*request);
    if (room) {
        room->measure();
        if (!room->fits(request->knownLength, request->command.loggedUrl()))
            return endUnbegun(request);
    }
    inFlightRequests.emplace_back(std::move(request), std::move(room)).start({*this, [this] { poll(); }});
    isAnyInFlight = true;
}

void NetworkService::endUnbegun(const std::shared_ptr<HttpRequest>& request)
{
    request->refuseForRoom();
    request->hasExchangeEnded = true;
    returnToService(request);
}

// The end of an exchange polls by itself; this regular poll is for progress and for cancelling.
void NetworkService::updateHook()
{
    if (!isAnyInFlight || isCheckingResponses.exchange(true))
        return;
    mainQueue.dispatch(*this, [this] {
        isCheckingResponses = false;
        poll();
    });
}

void NetworkService::poll()
{
    if (inFlightRequests.empty())
        return;
    const bool isCancelling = cancelDownloadsRequested.exchange(false);
    for (DiskRoom* room : {usersRoom.get(), reserve.get()}) {
        if (std::ranges::any_of(inFlightRequests, [room](const auto& each) { return each.spends(*room); }))
            room->measure();
    }
    inFlightRequests.remove_if([&](NativeHttpRequest& exchange) {
        exchange.updateProgress();
        if (isCancelling)
            exchange.cancel();
        else if (exchange.isFinished())
            exchange.processResponse();
        else
            return false;
        exchange.httpRequest->hasExchangeEnded = true;
        returnToService(exchange.httpRequest);
        return true;
    });
    isAnyInFlight = !inFlightRequests.empty();
}

} // namespace Kesto::Services
