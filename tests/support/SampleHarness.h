#pragma once

#include "server/SampleServer.h"
#include "support/CoreHarness.h"

#include <stdexcept>

namespace Kesto::Testing {

/// A core that talks to its own sample server. Set the server and the device up, then call `connect`.
class SampleHarness : public CoreHarness {
public:
    explicit SampleHarness(Sample::ServerOptions = {});

    /// Boots with the server's deployment in place of the one in `options`.
    Core& connect(Sample::Deployment = Sample::Deployment::standalone, BootOptions options = {});

    /// Sends a service request and returns it once its completion has run.
    template<typename Request>
    std::shared_ptr<Request> complete(std::shared_ptr<Request> request)
    {
        const Owner owner;
        bool isComplete = false;
        request->send(owner, [&](Request&) { isComplete = true; });
        if (!waitUntil([&] { return isComplete; }))
            throw std::runtime_error("Never completed: " + request->toString());
        return request;
    }

    /// The files below a folder of the disk cache, by their sorted paths from there.
    std::vector<std::string> cachedFiles(const std::string& folder) const;

    Sample::Server server;
};

} // namespace Kesto::Testing
