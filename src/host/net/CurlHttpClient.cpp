#include "host/net/CurlHttpClient.h"

#include "host/net/CurlTransfer.h"

#include <algorithm>
#include <mutex>
#include <thread>

namespace Kesto::Host {

/// The client's thread and all that only it touches.
class CurlHttpClient::Loop {
public:
    void add(std::shared_ptr<CurlTransfer> transfer)
    {
        std::scoped_lock lock(mutex);
        arrivals.push_back(std::move(transfer));
        wake();
    }

private:
    /// How soon an abort or a stall is noticed while no byte moves.
    static constexpr int busyWaitMilliseconds = 50;
    static constexpr int idleWaitMilliseconds = 60'000;

    void wake() { curl_multi_wakeup(multi.get()); }

    void run(std::stop_token stop)
    {
        const std::stop_callback wakeAtStop(stop, [this] { wake(); });
        while (!stop.stop_requested()) {
            // Arrivals are taken first and begun last: an aborted download has then let go of its file
            // before one that was sent after the abort opens it.
            auto newcomers = takeArrivals();
            endAbandoned();
            for (auto& transfer : newcomers)
                running.emplace_back(std::move(transfer))->begin(multi.get());
            advance();
            curl_multi_poll(
                multi.get(), nullptr, 0, running.empty() ? idleWaitMilliseconds : busyWaitMilliseconds, nullptr);
        }
        for (const auto& transfer : running)
            transfer->end(multi.get(), CURLE_ABORTED_BY_CALLBACK);
    }

    std::vector<std::shared_ptr<CurlTransfer>> takeArrivals()
    {
        std::scoped_lock lock(mutex);
        std::erase_if(arrivals, [](const auto& transfer) { return transfer->isAborted(); });
        return std::exchange(arrivals, {});
    }

    void endAbandoned()
    {
        for (const auto& transfer : running) {
            if (transfer->isAborted())
                transfer->end(multi.get(), CURLE_ABORTED_BY_CALLBACK);
            else if (transfer->hasStalled())
                transfer->end(multi.get(), CURLE_OPERATION_TIMEDOUT);
        }
    }

    void advance()
    {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            const auto found =
                std::ranges::find_if(running, [&](const auto& each) { return each->runsOn(message->easy_handle); });
            (*found)->end(multi.get(), message->data.result);
        }
        std::erase_if(running, [](const auto& transfer) { return transfer->isDone(); });
    }

    Curl::Multi multi = Curl::makeMulti();
    std::vector<std::shared_ptr<CurlTransfer>> running;
    std::mutex mutex;
    std::vector<std::shared_ptr<CurlTransfer>> arrivals;
    /// Last, so that it is joined before what it uses goes.
    std::jthread thread{[this](std::stop_token stop) { run(stop); }};
};

CurlHttpClient::CurlHttpClient(const NetworkPolicy& policy)
    : policy(policy)
    , loop(std::make_unique<Loop>())
{
}

CurlHttpClient::~CurlHttpClient() = default;

std::shared_ptr<HttpClient::Exchange> CurlHttpClient::send(Request request, Callback<void(Response)> completion)
{
    auto transfer = std::make_shared<CurlTransfer>(std::move(request), policy);
    awaited.push_back({transfer, std::move(completion)});
    loop->add(transfer);
    return transfer;
}

void CurlHttpClient::update()
{
    // By index and one at a time, since a completion may send, abort or throw.
    for (size_t index = 0, remaining = awaited.size(); remaining > 0; --remaining) {
        Awaited& each = awaited[index];
        if (!each.completion)
            each.transfer->abort();
        if (!each.transfer->isDone() && !each.transfer->isAborted()) {
            ++index;
            continue;
        }
        Awaited due = std::move(each);
        awaited.erase(awaited.begin() + static_cast<std::ptrdiff_t>(index));
        if (!due.transfer->isAborted())
            due.completion(due.transfer->takeResponse());
    }
}

} // namespace Kesto::Host
