#pragma once

#include "engine/Math.h"

namespace Kesto {

/// The sensor that tells which way the device, and so the head that wears it, is turned. Main thread only.
class HeadSensor {
public:
    virtual ~HeadSensor() = default;

    /// As of this frame's input. Yaw 0 is wherever the device pointed when the app started.
    virtual Quat rotation() const = 0;
};

} // namespace Kesto
