#pragma once

#include "server/Exchange.h"

#include <chrono>
#include <functional>
#include <optional>

namespace Kesto::Sample {

class Certificate;
class Socket;

/// A reply, and what goes wrong on the wire while it is sent.
struct Delivery {
    Reply reply;
    std::optional<Failure> failure{};
    std::function<bool()> stall{}; ///< Blocks for as long as a stall lasts; false when the reply is not to go on.
    /// Waits for as long as it is given or until the server is healed, and says whether the fault still holds.
    std::function<bool(std::chrono::milliseconds)> holdsAfter{};
};

/// Speaks HTTPS on `socket` until either side ends the connection. HEAD and Range are handled here.
void serveConnection(const Socket&, const Certificate&, const std::function<Delivery(const Request&)>& answer);

} // namespace Kesto::Sample
