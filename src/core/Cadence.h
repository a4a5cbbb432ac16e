#pragma once

namespace Kesto {

/// The timing scale of every animation, in seconds.
struct Cadence {
    static constexpr float instant = 0;
    static constexpr float quicker = 0.15f;
    static constexpr float quick = 0.35f;
    static constexpr float normal = 0.7f;
    static constexpr float longer = 1.05f;
    static constexpr float dramatic = 1.4f;
    static constexpr float dramaQueen = 2.8f;
    static constexpr float glacial = 5.6f;
};

} // namespace Kesto
