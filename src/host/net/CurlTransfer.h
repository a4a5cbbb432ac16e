#pragma once

#include "engine/ports/HttpClient.h"
#include "host/net/Curl.h"
#include "host/net/NetworkPolicy.h"

#include <atomic>
#include <chrono>

namespace Kesto::Host {

/// One exchange of the CurlHttpClient. Its thread runs it from begin() to end(); the main thread may take the
/// response once isDone().
class CurlTransfer final : public HttpClient::Exchange {
public:
    CurlTransfer(HttpClient::Request, NetworkPolicy);

    std::uint64_t receivedBytes() const override { return received; }
    std::uint64_t contentLength() const override { return announced; }
    void abort() override { aborted = true; }

    bool isAborted() const { return aborted; }
    bool isDone() const { return done; }
    HttpClient::Response takeResponse() { return std::move(response); }

    void begin(CURLM*);
    bool runsOn(const CURL* handle) const { return easy.get() == handle; }
    bool hasStalled();
    void end(CURLM*, CURLcode);

private:
    void setMethod();
    void setSignature(const HttpClient::Signature&);
    bool setHeaders();
    void receiveHeader(std::string_view line);
    bool receiveBody(std::string_view bytes);
    std::uint64_t bodyLimit() const;
    void noteSinkError(std::error_code);

    HttpClient::Request request;
    HttpClient::Response response;
    NetworkPolicy policy;
    Curl::List headerLines;
    Curl::Easy easy{nullptr, curl_easy_cleanup};
    char errorText[CURL_ERROR_SIZE]{};
    std::uint64_t headerBytes = 0;
    bool hasBodyBegun = false;
    /// When the transfer last made `leastProgress`, and how much it had moved by then.
    std::chrono::steady_clock::time_point progressTime;
    std::uint64_t progressBytes = 0;

    std::atomic<std::uint64_t> received = 0;
    std::atomic<std::uint64_t> announced = 0;
    std::atomic<bool> aborted = false;
    std::atomic<bool> done = false;
};

} // namespace Kesto::Host
