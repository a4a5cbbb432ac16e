#pragma once

#include "engine/Owner.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace Kesto {

/// HTTP and HTTPS, redirects included, and no other scheme. Certificates are always verified, and an exchange
/// fails when it moves less than 1 KB in 30 s, or when its reply brings more than its request allows. Main thread;
/// the transfers themselves run on the client's own.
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
        /// Once, before the body's first bytes, with the length that the reply announces, or 0. A reply that announces
        /// more than its request allows has ended before this.
        virtual std::error_code begin(std::uint64_t announcedLength) = 0;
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

    /// What a reply kept in memory may bring unless the request says otherwise: enough for the small replies of the
    /// analytics services, a probe or a settings file.
    static constexpr std::uint64_t smallReplyLimit = std::uint64_t{1} << 20;

    struct Request {
        Method method = Method::get;
        std::string url{};
        Headers headers{};
        std::string body{};
        /// Without one, the reply's body is kept in memory.
        std::unique_ptr<Sink> sink{};
        std::optional<Signature> signature{};
        /// A body never brings more than its Content-Length, nor more than `largestBody`; one whose length is not
        /// announced, no more than `unannouncedLimit` either. Past that the exchange fails.
        std::uint64_t largestBody = smallReplyLimit;
        /// A length known from before, or a limit for what is asked for.
        std::uint64_t unannouncedLimit = std::numeric_limits<std::uint64_t>::max();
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
