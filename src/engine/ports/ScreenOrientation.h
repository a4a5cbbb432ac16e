/*
 * Lists the orientations that `Window` reports and accepts, in one byte.
 */
#pragma once

#include <cstdint>

namespace Kesto {

enum class ScreenOrientation : std::uint8_t {
    unknown,
    portrait,
    portraitUpsideDown,
    landscapeLeft,
    landscapeRight,
    autoRotation,
};

} // namespace Kesto
