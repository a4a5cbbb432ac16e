#pragma once

#include <cstdint>
#include <memory>

namespace Kesto {

/// Data of which the graphics device keeps a copy. The device frees that copy when it finds itself its last owner, so
/// either side may go first.
class DeviceResource {
public:
    DeviceResource(const DeviceResource&) = delete;
    DeviceResource& operator=(const DeviceResource&) = delete;

    /// Names the present content: no other resource, and no other state of this one, ever has the same.
    std::uint64_t revision() const { return stamp; }

    /// For the graphics device alone.
    mutable std::shared_ptr<void> deviceCopy;

protected:
    DeviceResource() { markChanged(); }
    ~DeviceResource() = default;

    void markChanged();

private:
    std::uint64_t stamp = 0;
};

} // namespace Kesto
