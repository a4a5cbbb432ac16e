#include "kernel/Unicode.h"

#include "kernel/Format.h"

#include <locale>

namespace Kesto::Helpers {

namespace {

char32_t upperCaseOf(char32_t codePoint)
{
    static const std::locale unicode("C.UTF-8");
    return static_cast<char32_t>(std::toupper(static_cast<wchar_t>(codePoint), unicode));
}

} // namespace

std::u32string toCodePoints(std::string_view utf8)
{
    std::u32string codePoints;
    while (!utf8.empty())
        codePoints += takeCodePoint(utf8);
    return codePoints;
}

std::string toUpperCase(std::string_view utf8)
{
    std::string result;
    while (!utf8.empty())
        appendUtf8(result, upperCaseOf(takeCodePoint(utf8)));
    return result;
}

std::string capitalize(std::string_view utf8)
{
    std::string result;
    if (!utf8.empty())
        appendUtf8(result, upperCaseOf(takeCodePoint(utf8)));
    return result.append(utf8);
}

std::string excerpt(std::string_view text, std::size_t most)
{
    const auto lastBoundary = [](std::string_view within, std::size_t at) {
        while (at > 0 && at < within.size() && isContinuationByte(within[at]))
            --at;
        return at;
    };
    const std::size_t cut = lastBoundary(text, std::min(most, text.size()));
    std::string shown = validUtf8(text.substr(0, cut));
    if (cut == text.size() && shown.size() <= most)
        return shown;
    // A malformed byte grows as it is replaced.
    shown.resize(lastBoundary(shown, std::min(most, shown.size())));
    return format("{0}\u2026 ({1:#,#} bytes)", shown, text.size());
}

} // namespace Kesto::Helpers
