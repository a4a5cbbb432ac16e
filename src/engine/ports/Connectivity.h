#pragma once

#include "engine/Signal.h"

#include <string>

namespace Kesto {

/// Tells whether the internet can really be reached, which a network behind a captive portal does not grant.
/// It outlives a core, so a listener reads status() first and then follows the changes. Main thread.
class Connectivity {
public:
    enum class Status { offline, pendingVerification, error, mismatch, netVerified };

    virtual ~Connectivity() = default;

    /// Also raised, with the same status, when the kind of network changes under a verified connection.
    Signal<Status> statusChanged;

    virtual Status status() const = 0;
    /// Keeps probing `url`, which must answer 204; with an empty one the device's reachability decides.
    /// The status is pending until the first verdict after the first call.
    virtual void verifyWith(const std::string& url) = 0;
};

} // namespace Kesto
