#pragma once

#include "engine/Math.h"

#include <string>

namespace Kesto {

/// The headset: which way the head is turned, and whether the view is for two eyes. Main thread only.
class XrSystem {
public:
    virtual ~XrSystem() = default;

    /// "None", or the name of a VR platform. Whichever way the head points now becomes yaw 0.
    virtual void loadDevice(const std::string& name) = 0;

    /// Whether the view is in stereo, which takes a device. The head is tracked either way.
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool) = 0;

    /// Of an eye between the two, as of this frame's input.
    virtual Quat eyeRotation() const = 0;
};

} // namespace Kesto
