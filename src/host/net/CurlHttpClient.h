#pragma once

#include "engine/ports/HttpClient.h"
#include "host/net/NetworkPolicy.h"

#include <memory>
#include <vector>

namespace Kesto::Host {

class CurlTransfer;

/// Runs all exchanges on one thread and one pool of connections.
class CurlHttpClient final : public HttpClient {
public:
    /// Each exchange takes a copy of `policy` as it is at that moment.
    explicit CurlHttpClient(const NetworkPolicy& policy);
    ~CurlHttpClient() override;

    std::shared_ptr<Exchange> send(Request, Callback<void(Response)> completion) override;

    /// Those whose completion is still to come.
    std::size_t exchangeCount() const { return awaited.size(); }

    /// Once a frame: calls the completions that are due.
    void update();

private:
    class Loop;

    /// Completions never leave the main thread.
    struct Awaited {
        std::shared_ptr<CurlTransfer> transfer;
        Callback<void(Response)> completion;
    };

    const NetworkPolicy& policy;
    std::vector<Awaited> awaited;
    std::unique_ptr<Loop> loop;
};

} // namespace Kesto::Host
