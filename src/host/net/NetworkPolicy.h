#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

namespace Kesto::Host {

/// What requests and media streams have in common.
struct NetworkPolicy {
    /// A PEM file that is trusted beside the system's certificates, or empty.
    std::filesystem::path trustedCertificate{};
    /// How long a transfer may move less than `leastProgress` bytes. Real time: the network does not follow a test's
    /// clock.
    std::chrono::milliseconds stallLimit = std::chrono::seconds(30);
    /// So that a server that sends a byte now and then cannot hold a transfer open for ever.
    std::uint64_t leastProgress = 1024;
};

} // namespace Kesto::Host
