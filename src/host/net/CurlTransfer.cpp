/*
 * Carries one request from its options to its finished response. begin() sets up an easy handle
 * and hands it to the multi handle, whose callbacks then feed headers and body into the response
 * or the sink. The client's loop asks hasStalled() between rounds and calls end() once, on
 * success, failure or abort; begin() calls it itself when it cannot start. The first error noted
 * in response.error stops the transfer and decides its outcome.
 */
#include "host/net/CurlTransfer.h"

#include <algorithm>

namespace Kesto::Host {

namespace {

std::string_view withoutBlanks(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    // Text of blanks alone ends up empty: npos is cut to the size here, and npos + 1 wraps to 0
    // below. " 12\r\n" becomes "12".
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

} // namespace

CurlTransfer::CurlTransfer(HttpClient::Request request, NetworkPolicy policy)
    : request(std::move(request))
    , policy(std::move(policy))
{
}

void CurlTransfer::begin(CURLM* multi)
{
    easy = Curl::makeEasy(request.url, policy);
    setMethod();
    // Before setHeaders(), since it may add the session token to the request's headers.
    if (request.signature)
        setSignature(*request.signature);
    if (!setHeaders()) {
        response.error = "A request header holds a line break";
        return end(multi, CURLE_BAD_FUNCTION_ARGUMENT);
    }

    // curl_easy_setopt is variadic, so the lambda must become a plain function pointer first.
    // libcurl's second argument is always 1, which makes `size` the count of bytes.
    const curl_write_callback onHeader = [](char* bytes, size_t, size_t size, void* self) {
        static_cast<CurlTransfer*>(self)->receiveHeader({bytes, size});
        return size;
    };
    const curl_write_callback onBody = [](char* bytes, size_t, size_t size, void* self) {
        return static_cast<CurlTransfer*>(self)->receiveBody({bytes, size}) ? size : CURL_WRITEFUNC_ERROR;
    };
    curl_easy_setopt(easy.get(), CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy.get(), CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, errorText);

    progressTime = std::chrono::steady_clock::now();
    if (curl_multi_add_handle(multi, easy.get()) != CURLM_OK)
        end(multi, CURLE_FAILED_INIT);
}

void CurlTransfer::setMethod()
{
    if (request.method == HttpClient::Method::head)
        curl_easy_setopt(easy.get(), CURLOPT_NOBODY, 1L);
    if (request.method == HttpClient::Method::post) {
        // The size is given because libcurl would otherwise stop at the first zero byte. It does
        // not copy the body, which must stay unchanged until the handle is gone.
        curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDS, request.body.data());
    }
}

void CurlTransfer::setSignature(const HttpClient::Signature& signature)
{
    const std::string scope = "aws:amz:" + signature.region + ":" + signature.service;
    curl_easy_setopt(easy.get(), CURLOPT_AWS_SIGV4, scope.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_USERNAME, signature.accessKeyId.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_PASSWORD, signature.secretKey.c_str());
    // A redirect would carry the token to another host.
    curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 0L);
    if (!signature.sessionToken.empty())
        request.headers.emplace_back("X-Amz-Security-Token", signature.sessionToken);
}

bool CurlTransfer::setHeaders()
{
    for (const auto& [name, value] : request.headers) {
        // To libcurl, "Name:" without a value means removing that header; "Name;" sends it empty.
        std::string line = name + (value.empty() ? ";" : ": ");
        line += value;
        if (line.find_first_of("\r\n") != std::string::npos)
            return false;
        headerLines.reset(curl_slist_append(headerLines.release(), line.c_str()));
    }
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headerLines.get());
    return true;
}

void CurlTransfer::receiveHeader(std::string_view line)
{
    headerBytes += line.size();
    // A status line opens each reply, so after a redirect only the last reply's headers remain.
    if (line.starts_with("HTTP/"))
        response.headers.clear();
    else if (const size_t colon = line.find(':'); colon != std::string_view::npos)
        response.headers.emplace_back(line.substr(0, colon), withoutBlanks(line.substr(colon + 1)));
}

bool CurlTransfer::receiveBody(std::string_view bytes)
{
    // Not at the headers, where it could still be the length of a redirect's page.
    if (!hasBodyBegun) {
        hasBodyBegun = true;
        // An unknown length (-1) becomes 0, which bodyLimit() takes as unannounced.
        announced = static_cast<std::uint64_t>(std::max<curl_off_t>(Curl::contentLength(easy.get()), 0));
        if (announced > request.largestBody) {
            response.error = "The reply announces " + std::to_string(announced) + " bytes, more than the "
                + std::to_string(request.largestBody) + " that it may have";
            return false;
        }
        if (request.sink)
            noteSinkError(request.sink->begin(announced));
        if (!response.error.empty())
            return false;
    }
    received += bytes.size();
    // Checked before storing: with a limit of 1000 and 900 received, a piece of 200 is refused
    // whole.
    if (received > bodyLimit()) {
        response.error = "The reply is longer than the " + std::to_string(bodyLimit()) + " bytes that it may have";
        return false;
    }

    if (request.sink)
        noteSinkError(request.sink->write(bytes));
    else
        response.body += bytes;
    return response.error.empty();
}

std::uint64_t CurlTransfer::bodyLimit() const
{
    if (announced > 0)
        return std::min<std::uint64_t>(announced, request.largestBody);
    return std::min(request.unannouncedLimit, request.largestBody);
}

void CurlTransfer::noteSinkError(std::error_code error)
{
    if (error)
        response.error = "Could not store the reply: " + error.message();
}

bool CurlTransfer::hasStalled()
{
    const auto now = std::chrono::steady_clock::now();
    curl_off_t sent = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
    const std::uint64_t moved = headerBytes + received + static_cast<std::uint64_t>(std::max<curl_off_t>(sent, 0));
    // The clock restarts only after enough bytes have gathered since the last mark, so a trickle
    // still counts as a stall. If leastProgress were 1000, pieces of 600 and 500 would restart it
    // at the second.
    if (moved - progressBytes >= policy.leastProgress) {
        progressBytes = moved;
        progressTime = now;
    }
    return now - progressTime > policy.stallLimit;
}

void CurlTransfer::end(CURLM* multi, CURLcode result)
{
    // Status and length must be read while the handle exists. A HEAD has no body, so its length is
    // first taken here.
    response.status = Curl::status(easy.get());
    announced = static_cast<std::uint64_t>(std::max<curl_off_t>(Curl::contentLength(easy.get()), 0));
    // An error noted earlier says more than libcurl's general code for a refused write, so it
    // stays.
    if (result != CURLE_OK && response.error.empty())
        response.error = errorText[0] ? errorText : curl_easy_strerror(result);
    curl_multi_remove_handle(multi, easy.get());
    easy.reset();

    // Can come without the sink's begin(), as when the reply has no body. After an error or abort
    // the sink is let go unfinished.
    if (request.sink && response.error.empty() && !aborted)
        noteSinkError(request.sink->finish(response));
    request.sink.reset();
    // Last, since the client takes the response once the transfer is done, and finish() may still
    // add an error.
    done = true;
}

} // namespace Kesto::Host
