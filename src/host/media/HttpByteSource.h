#pragma once

#include "host/media/ByteSource.h"
#include "host/net/Curl.h"
#include "host/net/NetworkPolicy.h"

namespace Kesto::Host {

/// Streams a URL with one open-ended Range request for each jump. The transfer moves only inside read(), so the
/// reader sets the pace and nothing piles up. A server that ignores ranges works too, if slowly.
class HttpByteSource final : public ByteSource {
public:
    HttpByteSource(const std::string& url, const NetworkPolicy&, std::stop_token);
    ~HttpByteSource() override;

    std::size_t read(std::int64_t offset, std::span<std::uint8_t> into) override;
    std::optional<std::int64_t> size() const override { return totalSize; }

private:
    std::int64_t windowEnd() const { return windowStart + std::ssize(window); }
    bool servesRanges() const;
    void trimWindow();
    void request(std::int64_t offset);
    void awaitBytes();
    bool receive(std::string_view bytes);
    void beginReply();
    void checkOutcome() const;

    NetworkPolicy policy;
    std::stop_token stop;
    Curl::Multi multi = Curl::makeMulti();
    Curl::Easy easy;
    std::optional<std::int64_t> totalSize;

    /// The bytes at hand. It reaches a little behind the reader, who hops between the tracks.
    std::string window;
    std::int64_t windowStart = 0;

    bool hasReply = false;
    std::optional<CURLcode> outcome;
};

} // namespace Kesto::Host
