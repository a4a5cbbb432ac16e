/*
 * Posts JSON to one service, whose operation is named in a header, and hands the answer to a
 * handler. A response passes through `errorOf`, which reduces it to an error text, empty on
 * success. The parsed reply goes along either way, for the handler to read with `textIn`.
 */
#include "host/cloud/CloudEndpoint.h"

#include <nlohmann/json.hpp>

namespace Kesto::Host {

using nlohmann::json;

namespace {

// The service's error type stands last, as in "HTTP status 400, ExpiredTokenException", so that
// callers can match it with `ends_with`.
std::string errorOf(const HttpClient::Response& response, const json& reply)
{
    if (!response.error.empty())
        return response.error;
    if (response.succeeded())
        return {};
    const std::string kind = textIn(reply, "__type");
    return "HTTP status " + std::to_string(response.status) + (kind.empty() ? "" : ", " + kind);
}

} // namespace

CloudEndpoint::CloudEndpoint(
    HttpClient& http, const std::string& service, const std::string& region, const std::string& url)
    : http(http)
    , url(url.empty() ? "https://" + service + "." + region + ".amazonaws.com/" : url)
{
}

void CloudEndpoint::call(
    const std::string& target, const json& input, std::optional<HttpClient::Signature> signature, Handler handler)
{
    const auto readReply = [handler = std::move(handler)](const HttpClient::Response& response) {
        // With exceptions off, a malformed body gives a discarded value, in which `textIn` finds
        // nothing.
        const json reply = json::parse(response.body, nullptr, false);
        handler(errorOf(response, reply), reply);
    };
    http.send({.method = HttpClient::Method::post,
                  .url = url,
                  .headers = {{"Content-Type", "application/x-amz-json-1.1"}, {"X-Amz-Target", target}},
                  .body = input.dump(),
                  .signature = std::move(signature)},
        {*this, readReply});
}

std::string textIn(const json& object, const char* key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace Kesto::Host
