#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Kesto::Sample {

struct Request {
    std::string method;
    std::string path;
    std::string target; ///< The path and the query, as they were sent.
    std::map<std::string, std::string> parameters;
    std::map<std::string, std::string> headers; ///< By lower-case name.
    std::string body;

    /// Empty when absent.
    std::string parameter(const std::string& name) const { return valueIn(parameters, name); }
    std::string header(const std::string& name) const { return valueIn(headers, name); }

private:
    static std::string valueIn(const std::map<std::string, std::string>& values, const std::string& name)
    {
        const auto found = values.find(name);
        return found == values.end() ? std::string() : found->second;
    }
};

struct Reply {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body{};
    std::filesystem::path file{}; ///< When set, it is streamed in place of `body`.
    std::map<std::string, std::string> headers{};
};

enum class Failure {
    refused, ///< The connection ends with no HTTP reply.
    status, ///< An error page with the fault's status.
    cutShort, ///< The whole length is announced, half the body is sent, and the connection ends.
    stall, ///< Nothing is sent until the server is healed; then the reply is the usual one.
    stallMidway, ///< The same, after half the body.
    noContentLength, ///< The usual reply, chunked.
    captivePortal, ///< Status 200 with a sign-in page.
    endless, ///< The usual reply, chunked, and after it zeros without end until the server is healed. HEAD as usual.
    trickle, ///< The usual reply, a byte of it every tenth of a second until the server is healed.
    oversized, ///< A length of 4 GB is announced, HEAD included, and zeros are sent until the server is healed.
};

} // namespace Kesto::Sample
