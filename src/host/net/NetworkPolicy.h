#pragma once

#include <chrono>
#include <filesystem>

namespace Kesto::Host {

/// What requests and media streams have in common.
struct NetworkPolicy {
    /// A PEM file that is trusted beside the system's certificates, or empty.
    std::filesystem::path trustedCertificate{};
    /// How long a transfer may move no byte. Real time: the network does not follow a test's clock.
    std::chrono::milliseconds stallLimit = std::chrono::seconds(30);
};

} // namespace Kesto::Host
