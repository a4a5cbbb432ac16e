#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>

namespace Kesto::Host {

struct NetworkPolicy;

/// The bytes of one medium: all that its decoder can ever read. It belongs to one thread, and may block it.
/// Failures throw std::runtime_error.
class ByteSource {
public:
    static std::unique_ptr<ByteSource> inMemory(std::shared_ptr<const std::string> bytes);
    /// A "file://" URL is read from disk, any other is streamed; `stop` ends a wait for the network.
    static std::unique_ptr<ByteSource> at(const std::string& url, const NetworkPolicy&, std::stop_token stop);

    virtual ~ByteSource() = default;

    /// Returns how many bytes it gave: at least one, or none at the end.
    virtual std::size_t read(std::int64_t offset, std::span<std::uint8_t> into) = 0;
    /// None while it is not known.
    virtual std::optional<std::int64_t> size() const = 0;
};

} // namespace Kesto::Host
