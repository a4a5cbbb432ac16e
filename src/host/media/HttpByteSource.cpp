/*
 * Gives random access to a URL through a sliding window over one running transfer. read() serves
 * bytes from the window, and drives the transfer by polling until the wanted offset is inside it.
 * The body callback appends to the window, and the first bytes of a reply settle where the window
 * starts and how large the medium is. A new request starts the window and the reply's state
 * afresh, but the total size stays known.
 */
#include "host/media/HttpByteSource.h"

#include <charconv>
#include <stdexcept>

namespace Kesto::Host {

namespace {

/// A jump of up to this many bytes, either way, needs no new request.
constexpr std::int64_t reach = 2 << 20;
constexpr int pollMilliseconds = 50;
constexpr int statusOk = 200;
constexpr int statusPartial = 206;

/// The "1234" of "Content-Range: bytes 0-99/1234".
std::optional<std::int64_t> sizeFromContentRange(CURL* easy)
{
    curl_header* header = nullptr;
    if (curl_easy_header(easy, "Content-Range", 0, CURLH_HEADER, -1, &header) != CURLHE_OK)
        return std::nullopt;
    std::string_view text = header->value;
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the text stays whole. A total
    // of "*" is no number and yields none.
    text.remove_prefix(text.rfind('/') + 1);
    std::int64_t size = 0;
    if (std::from_chars(text.begin(), text.end(), size).ec != std::errc())
        return std::nullopt;
    return size;
}

} // namespace

HttpByteSource::HttpByteSource(const std::string& url, const NetworkPolicy& policy, std::stop_token stop)
    : policy(policy)
    , stop(std::move(stop))
    , easy(Curl::makeEasy(url, policy))
{
    const curl_write_callback onBody = [](char* bytes, size_t, size_t size, void* self) {
        return static_cast<HttpByteSource*>(self)->receive({bytes, size}) ? size : CURL_WRITEFUNC_ERROR;
    };
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, this);
    // This only queues the transfer; the first read() gets it moving.
    request(0);
}

HttpByteSource::~HttpByteSource()
{
    // The handle has to leave the multi handle before it is destroyed, and members go in reverse
    // order, `easy` before `multi`.
    curl_multi_remove_handle(multi.get(), easy.get());
}

std::size_t HttpByteSource::read(std::int64_t offset, std::span<std::uint8_t> into)
{
    if (totalSize && offset >= *totalSize)
        return 0;
    // A jump back beyond the window needs a new request. A far jump ahead gets one only if the
    // server serves ranges; otherwise the loop below reads its way there.
    if (offset < windowStart || (offset - windowEnd() > reach && servesRanges()))
        request(offset);

    while (offset >= windowEnd()) {
        // Trimming happens only while the wanted offset lies at or past the window's end, so it
        // cannot drop bytes that this call needs.
        trimWindow();
        if (!outcome) {
            // An unknown total compares as not greater, so such a transfer counts as complete when
            // it ends. Another round needs a partial reply with a body, so an unanswered request
            // ends in checkOutcome().
            awaitBytes();
        } else if (servesRanges() && windowEnd() < totalSize) {
            // The server cut the range short, or tired of a reader that had paused.
            request(offset);
        } else {
            checkOutcome();
            return 0;
        }
    }
    return window.copy(reinterpret_cast<char*>(into.data()), into.size(), static_cast<size_t>(offset - windowStart));
}

bool HttpByteSource::servesRanges() const
{
    return hasReply && Curl::status(easy.get()) == statusPartial;
}

void HttpByteSource::trimWindow()
{
    if (std::ssize(window) > 2 * reach) {
        // With the reach of 2 MiB, a window of 5 MiB that starts at 0 shrinks to its last 2 MiB
        // and then starts at 3 MiB.
        windowStart = windowEnd() - reach;
        window.erase(0, window.size() - reach);
    }
}

void HttpByteSource::request(std::int64_t offset)
{
    curl_multi_remove_handle(multi.get(), easy.get());
    window.clear();
    windowStart = offset;
    hasReply = false;
    outcome.reset();
    curl_easy_setopt(easy.get(), CURLOPT_RANGE, (std::to_string(offset) + "-").c_str());
    curl_multi_add_handle(multi.get(), easy.get());
}

void HttpByteSource::awaitBytes()
{
    // The limit applies to each wait for new bytes, not to the whole transfer.
    const auto deadline = std::chrono::steady_clock::now() + policy.stallLimit;
    const auto before = window.size();
    while (true) {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        if (const CURLMsg* message = curl_multi_info_read(multi.get(), &count))
            outcome = message->data.result;
        if (outcome || window.size() > before)
            return;
        if (stop.stop_requested() || std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("The stream stalled");
        // The short timeout lets a stop request be noticed even when the network is silent.
        curl_multi_poll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);
    }
}

bool HttpByteSource::receive(std::string_view bytes)
{
    // The body of an error page must not pass for media. Refusing it aborts the transfer, and
    // checkOutcome() then reports the status.
    if (const int status = Curl::status(easy.get()); status != statusOk && status != statusPartial)
        return false;
    if (!hasReply)
        beginReply();
    window += bytes;
    return true;
}

void HttpByteSource::beginReply()
{
    hasReply = true;
    // The Content-Length of a partial reply covers just that part, so the total comes from
    // Content-Range. A full reply starts at byte 0, whatever offset was asked for, so the window
    // must start there too.
    if (servesRanges()) {
        totalSize = sizeFromContentRange(easy.get());
        return;
    }
    windowStart = 0;
    if (const curl_off_t length = Curl::contentLength(easy.get()); length >= 0)
        totalSize = length;
}

void HttpByteSource::checkOutcome() const
{
    // The status goes first, because a refused body also leaves a write error, which would hide
    // the cause. If neither test throws, the medium has simply ended.
    if (const int status = Curl::status(easy.get()); status > statusPartial)
        throw std::runtime_error("The server answered with status " + std::to_string(status));
    if (outcome != CURLE_OK)
        throw std::runtime_error(curl_easy_strerror(*outcome));
}

} // namespace Kesto::Host
