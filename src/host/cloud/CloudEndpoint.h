#pragma once

#include "engine/ports/HttpClient.h"

#include <nlohmann/json_fwd.hpp>

namespace Kesto::Host {

/// One service of the cloud, which takes a JSON object and answers with one. Destroying it aborts its calls.
class CloudEndpoint : private Owner {
public:
    /// `error` is empty after a success. It is free of the reply's own words, which may quote the signed request.
    using Handler = std::function<void(const std::string& error, const nlohmann::json& reply)>;

    /// An empty `url` stands for the region's public endpoint.
    CloudEndpoint(HttpClient&, const std::string& service, const std::string& region, const std::string& url);

    void call(const std::string& target, const nlohmann::json& input, std::optional<HttpClient::Signature>, Handler);

private:
    HttpClient& http;
    const std::string url;
};

/// Empty unless `object` is an object with a text under that key.
std::string textIn(const nlohmann::json& object, const char* key);

} // namespace Kesto::Host
