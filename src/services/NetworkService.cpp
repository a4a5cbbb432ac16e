#include "services/NetworkService.h"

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

std::string NetworkService::HttpRequest::toString() const
{
    return format("<HttpRequest #{0} {1} \"{2}\">", serialNumber, command.verb, command.loggedUrl());
}

NetworkService::NetworkService(Manager& manager)
    : Service(ServiceName::network, manager)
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

void NetworkService::startExchange(std::shared_ptr<HttpRequest> request)
{
    if (request->keepsRoom) {
        diskRoom->measure();
        if (!diskRoom->fits(request->knownLength, request->command.loggedUrl()))
            return endUnbegun(request, ServiceError("No room on the disk for: {0}", request->command.loggedUrl()));
    }
    inFlightRequests.emplace_back(std::move(request), diskRoom).start({*this, [this] { poll(); }});
    isAnyInFlight = true;
}

void NetworkService::endUnbegun(const std::shared_ptr<HttpRequest>& request, ServiceError error)
{
    request->error = std::move(error);
    request->couldNotStore = true;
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
    if (std::ranges::any_of(inFlightRequests, [](const auto& each) { return each.spendsRoom(); }))
        diskRoom->measure();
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
