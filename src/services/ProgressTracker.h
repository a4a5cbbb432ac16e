#pragma once

#include <cstdint>
#include <string>

namespace Kesto {

/// How far one download of a media bundle has come. Only a measure: the bytes do not say whether the file arrived.
class ProgressTracker {
public:
    explicit ProgressTracker(std::string url);

    void update(std::uint64_t newProcessedBytes, std::uint64_t newTotalBytes);
    std::string toString() const;

    const std::string token;
    const std::string url;
    std::uint64_t processedBytes = 0;
    std::uint64_t totalBytes = 0;
};

} // namespace Kesto
