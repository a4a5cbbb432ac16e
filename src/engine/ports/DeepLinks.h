#pragma once

#include "engine/Signal.h"

#include <map>
#include <optional>
#include <string>

namespace Kesto {

/// The service through which a link opens the app, or reaches it while it runs. Main thread.
class DeepLinks {
public:
    using Parameters = std::map<std::string, std::string>;

    /// Holds the address of a link that is not one of the service's own.
    static constexpr const char* plainLinkKey = "+non_branch_link";

    /// With the link's data, or an error. Emitted at the start of a frame, the launch's link in the first one.
    Signal<const Parameters&, const std::optional<std::string>&> sessionOpened;
};

} // namespace Kesto
