/*
 * Checks that timestamps are written in local time and read back from texts with differing offsets
 * and precision. The writing test sets the time zone of the process and restores it afterwards.
 */
#include "kernel/Timestamp.h"

#include <gtest/gtest.h>

namespace Kesto {
namespace {

using namespace std::chrono;

const Timestamp noon = sys_days(2026y / 3 / 1) + 12h;

TEST(Timestamp, IsWrittenInLocalTimeWithSevenDecimals)
{
    const char* zone = getenv("TZ");
    // Copied, because setenv may invalidate the text that getenv returned.
    const std::optional<std::string> previousZone = zone ? std::optional<std::string>(zone) : std::nullopt;
    // POSIX counts offsets west of Greenwich as positive, so +3:30 puts noon UTC at 08:30 with the
    // offset -03:30.
    setenv("TZ", "TEST+3:30", 1);
    tzset();
    // One tick is 100 nanoseconds, so 1200 ticks are 120 microseconds.
    EXPECT_EQ(toRoundTripText(noon + Timestamp::duration(1200)), "2026-03-01T08:30:00.0001200-03:30");
    EXPECT_EQ(toRoundTripText(minimumTimestamp), "0001-01-01T00:00:00.0000000");
    previousZone ? setenv("TZ", previousZone->c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST(Timestamp, IsReadWithAnyOffsetAndPrecision)
{
    // Digits finer than a tick are dropped, as the final 9 in the third text shows. Impossible
    // dates, short offsets and missing times give no value.
    const std::pair<const char*, std::optional<Timestamp>> cases[] = {
        {"2026-03-01T08:30:00.0001200-03:30", noon + 120us},
        {"2026-03-02T01:00:00+13:00", noon},
        {"2026-03-01T12:00:00.500000009Z", noon + 500ms},
        {"0001-01-01T00:00:00.0000000", minimumTimestamp},
        {"2026-02-30T12:00:00", std::nullopt},
        {"2026-03-01T12:00:00+1", std::nullopt},
        {"2026-03-01", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_TRUE(parseTimestamp(text) == expected) << text;
}

} // namespace
} // namespace Kesto
