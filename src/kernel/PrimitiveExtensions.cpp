#include "kernel/PrimitiveExtensions.h"

#include "kernel/Format.h"

#include <cmath>

namespace Kesto {

std::string secondsString(double seconds)
{
    constexpr const char* units[] = {"s", "ms", "µs", "ns"};
    double value = seconds;
    std::size_t unit = 0;
    for (; value < 1 && unit + 1 < std::size(units); ++unit)
        value *= 1000;
    return format("{0:0.00}{1}", value, units[unit]);
}

std::string timeString(float seconds)
{
    const double whole = std::isfinite(seconds) && seconds > 0 ? std::floor(seconds) : 0;
    return format("{0}:{1:00}", std::floor(whole / 60), std::fmod(whole, 60));
}

} // namespace Kesto
