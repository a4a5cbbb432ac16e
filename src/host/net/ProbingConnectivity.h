#pragma once

#include "engine/ports/Connectivity.h"
#include "engine/ports/Device.h"

#include <optional>

namespace Kesto {
class Clock;
}

namespace Kesto::Host {

class CurlHttpClient;

/// Asks the probe's URL every few seconds. Anything but a timely 204 is offline, never an error or a mismatch: those
/// leave the app undecided, and a downloaded tour should open behind a captive portal too.
class ProbingConnectivity final : public Connectivity {
public:
    ProbingConnectivity(CurlHttpClient&, const Device&, const Clock&);

    Status status() const override { return verdict; }
    void verifyWith(const std::string& url) override;

    /// Once a frame.
    void update();

private:
    void probe();
    bool isProbeCrowdedOut() const;
    void conclude(bool isOnline);

    CurlHttpClient& http;
    const Device& device;
    const Clock& clock;

    std::optional<std::string> probeUrl;
    Owner latestProbe;
    bool isProbing = false;
    double probeStart = 0;
    /// Of the probe under way, or else for the next to start.
    double deadline = 0;
    Status verdict = Status::pendingVerification;
    Reachability network = Reachability::notReachable;
};

} // namespace Kesto::Host
