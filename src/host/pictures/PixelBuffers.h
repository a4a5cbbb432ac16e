#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

namespace Kesto::Host {

/// Memory for decoded pictures. Touching fresh memory costs three times as much as decoding a panorama into it, so
/// the last large buffer to come back is kept for the next. Any thread; buffers may outlive the pool.
class PixelBuffers {
public:
    /// At least `size` bytes, not cleared.
    std::shared_ptr<std::uint8_t> take(std::size_t size);

private:
    struct Buffer {
        std::unique_ptr<std::uint8_t[]> bytes;
        std::size_t size = 0;
    };

    struct Shelf {
        std::mutex mutex;
        Buffer spare;
    };

    struct Loan;

    std::shared_ptr<Shelf> shelf = std::make_shared<Shelf>();
};

} // namespace Kesto::Host
