#pragma once

#include "engine/ports/Ports.h"

#include <memory>

namespace Kesto::Host {

/// Owns the Linux implementation of every port. It must outlive the engine that it serves.
class LinuxHost {
public:
    /// All of the host keeps the time of `clock`, which outlives it.
    explicit LinuxHost(Clock& clock);
    ~LinuxHost();

    Ports ports() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace Kesto::Host
