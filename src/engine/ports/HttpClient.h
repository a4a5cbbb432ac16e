#pragma once

#include "engine/Owner.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace Kesto {

/// HTTP and HTTPS, redirects included, and no other scheme. Certificates are always verified, and an exchange
/// that moves no byte for 30 s fails. Main thread; the transfers themselves run on the client's own.
class HttpClient {
public:
    enum class Method { head, get, post };
    using Headers = std::vector<std::pair<std::string, std::string>>;

    struct Response {
        /// Why the exchange broke down; empty when a whole reply arrived, whatever its status.
        std::string error;
        /// 0 when no reply began.
        int status = 0;
        Headers headers;
        /// Empty when the request had a sink.
        std::string body;

        /// A whole reply with a 2xx status.
        bool succeeded() const { return error.empty() && status >= 200 && status <= 299; }
        /// Ignores the name's case, and joins the values of a repeated header with ", ".
        std::optional<std::string> header(std::string_view name) const;
    };

    /// Takes a body piece by piece. It is called and destroyed on the client's thread, before the completion runs,
    /// and may outlive an abort by a moment: it must own all that it touches. An error fails the exchange.
    class Sink {
    public:
        virtual ~Sink() = default;
        virtual std::error_code write(std::string_view bytes) = 0;
        /// The body has arrived whole. Not called for an exchange that broke down or was aborted.
        virtual std::error_code finish(const Response&) = 0;
    };

    /// Credentials to sign a request with, by AWS Signature Version 4.
    struct Signature {
        std::string region;
        std::string service;
        std::string accessKeyId;
        std::string secretKey;
        std::string sessionToken;
    };

    struct Request {
        Method method = Method::get;
        std::string url{};
        Headers headers{};
        std::string body{};
        /// Without one, the reply's body is kept in memory.
        std::unique_ptr<Sink> sink{};
        std::optional<Signature> signature{};
    };

    /// A view of one request under way, for any thread. Dropping it does not abort the request.
    class Exchange {
    public:
        virtual ~Exchange() = default;
        virtual std::uint64_t receivedBytes() const = 0;
        /// The reply's Content-Length; 0 until it is known, and when there is none.
        virtual std::uint64_t contentLength() const = 0;
        /// The completion is not called afterwards.
        virtual void abort() = 0;
    };

    virtual ~HttpClient() = default;

    /// `completion` runs once, at the start of a later frame. When its owner goes first, the exchange is aborted.
    virtual std::shared_ptr<Exchange> send(Request, Callback<void(Response)> completion) = 0;
};

} // namespace Kesto
