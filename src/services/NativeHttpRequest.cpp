#include "services/NativeHttpRequest.h"

#include "engine/Engine.h"
#include "kernel/Unicode.h"
#include "kernel/VLogger.h"
#include "services/DownloadHandlerFile.h"
#include "services/MediaBundle.h"

namespace Kesto::Services {

namespace {

using Verb = HttpCommand::Verb;

constexpr int firstErrorStatus = 400;
/// Of a body in an error text: enough to tell an error page, and a line that stays readable whatever was sent.
constexpr std::size_t loggedBodyLength = 1024;

HttpClient::Method methodOf(Verb verb)
{
    if (verb == Verb::head)
        return HttpClient::Method::head;
    return verb == Verb::post ? HttpClient::Method::post : HttpClient::Method::get;
}

std::string loggedBody(const HttpCommand& command, std::string_view body)
{
    if (command.verb == Verb::head)
        return "<EMPTY>";
    return command.secretParameter.empty() ? Helpers::excerpt(body, loggedBodyLength)
                                           : std::string(HttpCommand::secretMask);
}

} // namespace

NativeHttpRequest::NativeHttpRequest(
    std::shared_ptr<NetworkService::HttpRequest> request, std::shared_ptr<DiskRoom> diskRoom)
    : httpRequest(std::move(request))
    , diskRoom(std::move(diskRoom))
{
    if (httpRequest->progressMonitor)
        progress = httpRequest->progressMonitor->newProgressTracker(httpRequest->command.url());
}

NativeHttpRequest::~NativeHttpRequest()
{
    if (engineRequest && !isFinished())
        engineRequest->abort();
}

HttpClient::Request NativeHttpRequest::buildEngineRequest() const
{
    const HttpCommand& command = httpRequest->command;
    HttpClient::Request request{.method = methodOf(command.verb),
        .url = command.url(),
        .headers = command.headers(),
        .largestBody = httpRequest->largestBody,
        .unannouncedLimit = httpRequest->unannouncedLimit};
    if (command.verb == Verb::post) {
        request.body = command.postBody;
        if (!command.contentType.empty())
            request.headers.emplace(request.headers.begin(), "Content-Type", command.contentType);
    }
    if (command.verb != Verb::head && !httpRequest->destinationFile.empty()) {
        request.sink = std::make_unique<DownloadHandlerFile>(httpRequest->destinationFile, command.loggedUrl(),
            diskRoom, [sender = httpRequest](StoreFailure failure) { sender->storeFailure = failure; });
    }
    return request;
}

void NativeHttpRequest::start(Completion onEnd)
{
    VLogger::trace(LogCategory::network, "Starting native http request: {0}", httpRequest->command.loggedUrl());
    const auto keepResponse = [this, onEnd = std::move(onEnd)](HttpClient::Response reply) {
        response = std::move(reply);
        onEnd();
    };
    engineRequest = engine().ports.http->send(buildEngineRequest(), {*this, keepResponse});
}

void NativeHttpRequest::updateProgress()
{
    httpRequest->contentLength = contentLength();
    if (MediaBundle* monitor = httpRequest->progressMonitor.get()) {
        progress->update(downloadedBytes(), httpRequest->contentLength);
        monitor->updateProgress(*progress);
    }
}

void NativeHttpRequest::processResponse()
{
    NetworkService::HttpRequest& request = *httpRequest;
    const bool hasBody = request.command.verb != Verb::head;
    if (request.storeFailure == StoreFailure::noRoom)
        request.refuseForRoom();
    else if (!response->error.empty() || response->status >= firstErrorStatus) {
        request.error = ServiceError("Error processing network request: {0}\n{1}",
            response->error.empty() ? format("HTTP status {0}", response->status) : response->error,
            loggedBody(request.command, response->body));
    }
    request.responseCode = response->status;
    request.responseHeaders = std::move(response->headers);
    VLogger::trace(LogCategory::network, "Finishing native http {0} request (length = {1}): {2}", request.command.verb,
        request.contentLength, request.command.loggedUrl());
    if (hasBody && request.destinationFile.empty())
        request.responseBody = std::move(response->body);
}

void NativeHttpRequest::cancel()
{
    VLogger::debug(LogCategory::network, "Cancelling native http {0} request (length = {1}): {2}",
        httpRequest->command.verb, httpRequest->contentLength, httpRequest->command.loggedUrl());
    engineRequest->abort();
    httpRequest->error = ServiceError("Request cancelled.");
}

} // namespace Kesto::Services
