#pragma once

namespace Kesto {

class Clock;

/// Everything the app asks of the device. A host sets every member and outlives the engine; a test may then point
/// some at fakes.
struct Ports {
    Clock* clock = nullptr;
};

} // namespace Kesto
