#pragma once

#include "engine/ports/Cloud.h"

namespace Kesto {
class Clock;
class HttpClient;
} // namespace Kesto

namespace Kesto::Host {

/// Speaks the cloud's own protocols over plain HTTP requests.
class HttpCloud final : public Cloud {
public:
    HttpCloud(HttpClient& http, const Clock& clock)
        : http(http)
        , clock(clock)
    {
    }

    std::unique_ptr<DataStreamClient> makeDataStreamClient(const Account&) override;

private:
    HttpClient& http;
    const Clock& clock;
};

} // namespace Kesto::Host
