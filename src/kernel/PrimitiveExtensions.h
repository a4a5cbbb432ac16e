#pragma once

#include <string>

namespace Kesto {

/// "1.50s", "250.00ms": in the largest unit, down to nanoseconds, that gives at least 1.
std::string secondsString(double seconds);

/// "1:15": whole minutes and seconds. A time that is negative or not yet known reads "0:00".
std::string timeString(float seconds);

} // namespace Kesto
