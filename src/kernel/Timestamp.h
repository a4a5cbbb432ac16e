#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kesto {

/// A moment as files and records keep it: in ticks of 100 ns, which unlike the system clock's reach back to year 1.
using Timestamp = std::chrono::sys_time<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;

/// Stands for "not yet", and is earlier than any other.
inline constexpr Timestamp minimumTimestamp = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

/// Local time, as in "2026-03-01T09:30:00.0000000+01:00". The minimum has no offset.
std::string toRoundTripText(Timestamp);

/// Also takes a shorter fraction or none, and "Z" or nothing in place of the offset; both mean UTC.
std::optional<Timestamp> parseTimestamp(std::string_view);

} // namespace Kesto
