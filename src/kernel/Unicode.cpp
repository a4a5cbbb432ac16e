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
    if (text.size() <= most)
        return validUtf8(text);
    std::size_t cut = most;
    while (cut > 0 && isContinuationByte(text[cut]))
        --cut;
    return format("{0}\u2026 ({1:#,#} bytes)", validUtf8(text.substr(0, cut)), text.size());
}

} // namespace Kesto::Helpers
