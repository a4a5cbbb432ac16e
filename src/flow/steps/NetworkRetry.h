#pragma once

#include "engine/Owner.h"

namespace Kesto {

/// Sends a failed request again, without ever giving up: at once the first time, then half a second apart, and only
/// while there is a network. Meanwhile the app's state says that one is required.
class NetworkRetry {
public:
    void retry(std::function<void()> send);
    /// Drops a retry that is waiting, and starts counting anew.
    void reset();

private:
    void sendWhenConnected(const std::function<void()>& send);

    Owner wait;
    bool hasRetried = false;
};

} // namespace Kesto
