#include "kernel/Timestamp.h"

#include "kernel/Format.h"

#include <ctime>

namespace Kesto {

using namespace std::chrono;

namespace {

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

/// In `shape`, a "0" stands for any digit.
bool startsWithShape(std::string_view text, std::string_view shape)
{
    for (std::size_t index = 0; index < shape.size(); ++index) {
        if (index == text.size() || (shape[index] == '0' ? !isDigit(text[index]) : text[index] != shape[index]))
            return false;
    }
    return true;
}

int numberAt(std::string_view text, std::size_t position, std::size_t digits = 2)
{
    return std::stoi(std::string(text.substr(position, digits)));
}

Timestamp::duration takeFraction(std::string_view& text)
{
    Timestamp::duration fraction(0);
    if (!text.starts_with('.'))
        return fraction;
    text.remove_prefix(1);
    for (Timestamp::duration place = 100ms; !text.empty() && isDigit(text.front()); place /= 10) {
        fraction += place * (text.front() - '0');
        text.remove_prefix(1);
    }
    return fraction;
}

std::optional<minutes> parseOffset(std::string_view text)
{
    if (text.empty() || text == "Z")
        return 0min;
    if (text.size() != 6 || !(startsWithShape(text, "+00:00") || startsWithShape(text, "-00:00")))
        return std::nullopt;
    const minutes offset = hours(numberAt(text, 1)) + minutes(numberAt(text, 4));
    return text.front() == '-' ? -offset : offset;
}

minutes localOffsetAt(Timestamp moment)
{
    const std::time_t time = floor<seconds>(moment).time_since_epoch().count();
    std::tm local{};
    localtime_r(&time, &local);
    return duration_cast<minutes>(seconds(local.tm_gmtoff));
}

std::string dateAndTime(Timestamp moment)
{
    const auto midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(moment - midnight);
    return format("{0:0000}-{1:00}-{2:00}T{3:00}:{4:00}:{5:00}.{6:0000000}", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
        time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

} // namespace

std::string toRoundTripText(Timestamp moment)
{
    if (moment <= minimumTimestamp)
        return dateAndTime(minimumTimestamp);
    const minutes offset = localOffsetAt(moment);
    return format("{0}{1}{2:00}:{3:00}", dateAndTime(moment + offset), offset < 0min ? '-' : '+',
        abs(offset).count() / 60, abs(offset).count() % 60);
}

std::optional<Timestamp> parseTimestamp(std::string_view text)
{
    constexpr std::string_view shape = "0000-00-00T00:00:00";
    if (!startsWithShape(text, shape))
        return std::nullopt;
    const auto date = year(numberAt(text, 0, 4)) / numberAt(text, 5) / numberAt(text, 8);
    const auto time = hours(numberAt(text, 11)) + minutes(numberAt(text, 14)) + seconds(numberAt(text, 17));

    text.remove_prefix(shape.size());
    const auto fraction = takeFraction(text);
    const auto offset = parseOffset(text);
    if (!date.ok() || !offset)
        return std::nullopt;
    return Timestamp(sys_days(date)) + time + fraction - *offset;
}

} // namespace Kesto
