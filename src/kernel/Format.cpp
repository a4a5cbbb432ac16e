/*
 * Expands placeholders of the form {index,width:pattern} and gives readable names to types.
 * `formatWith` copies plain text and hands each placeholder to `appendPlaceholder`, which has the
 * argument append itself and then pads the result. Integers and finite reals meet in
 * `appendNumber`, which rounds and groups decimal text, not binary values.
 */
#include "kernel/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Kesto {

namespace {

struct NumberPattern {
    explicit NumberPattern(std::string_view pattern)
    {
        if (pattern.find_first_not_of("0#,.") != std::string_view::npos)
            throw FormatError("Unknown number pattern: " + std::string(pattern));
        const auto point = std::min(pattern.find('.'), pattern.size());
        const auto whole = pattern.substr(0, point);
        const auto fraction = pattern.substr(std::min(point + 1, pattern.size()));
        // Digits count from the first zero, less any commas after it: "#,##0" asks for at least
        // one whole digit and "0,000" for four.
        wholeDigits = whole.size() - std::min(whole.find('0'), whole.size());
        wholeDigits -= static_cast<std::size_t>(std::ranges::count(whole.substr(whole.size() - wholeDigits), ','));
        // Without a zero, `rfind` gives npos, and adding 1 wraps it to 0.
        fewestDecimals = fraction.rfind('0') + 1;
        mostDecimals = fraction.size();
        isGrouped = whole.find(',') != std::string_view::npos;
    }

    std::size_t wholeDigits;
    std::size_t fewestDecimals;
    std::size_t mostDecimals;
    bool isGrouped;
};

/// Cuts `digits` to `length`, rounding a half away from zero. The first digit must be a zero, to take a carry.
void roundDigits(std::string& digits, std::size_t length)
{
    // The first dropped digit decides, so it must be read before the resize, which also pads short
    // numbers with zeros. "0995" cut to 3 carries through both nines and becomes "100".
    bool carry = length < digits.size() && digits[length] >= '5';
    digits.resize(length, '0');
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
}

/// `plain` is a number without sign or exponent, such as "1234.5".
void appendNumber(std::string& out, std::string_view plain, bool isNegative, std::string_view patternText)
{
    if (patternText.empty()) {
        out.append(isNegative ? "-" : "").append(plain);
        return;
    }
    const NumberPattern pattern(patternText);
    // The zeros in front supply the required whole digits and one more for the carry. With
    // "#,##0.00", "1234.5" becomes "001234.5", then "00123450" with the point at 6, and comes out
    // as "1,234.50".
    std::string digits(pattern.wholeDigits + 1, '0');
    digits += plain;
    const auto point = std::min(digits.find('.'), digits.size());
    digits.erase(point, 1);
    roundDigits(digits, point + pattern.mostDecimals);

    const auto firstCounting = digits.find_first_not_of('0');
    // The sign waits for the rounding, so -0.04 under "0.0" gives "0.0", not "-0.0".
    if (isNegative && firstCounting != std::string::npos)
        out += '-';
    // Starts at the first digit that counts, or earlier if the pattern requires more: 7 under
    // "000" gives "007".
    for (auto index = std::min(firstCounting, point - pattern.wholeDigits); index < point; ++index) {
        out += digits[index];
        if (const auto left = point - index - 1; pattern.isGrouped && left > 0 && left % 3 == 0)
            out += ',';
    }
    // Trailing zeros go, down to the fewest decimals the pattern allows. If all digits are zero,
    // npos + 1 wraps to 0 and the pattern decides.
    const auto end = std::max(digits.find_last_not_of('0') + 1, point + pattern.fewestDecimals);
    if (end > point)
        out.append(".").append(digits, point, end - point);
}

// Kept apart for float and double, because `to_chars` writes the shortest text that reads back as
// the same type: 0.1f gives "0.1", but widened to double it would show its error. Rounding works
// on that text, so 1.005 under "0.00" gives "1.01".
template<typename Real>
void appendFloatingPoint(std::string& out, Real value, std::string_view pattern)
{
    if (!std::isfinite(value)) {
        out += std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    char buffer[400]; // the longest double has 326 characters without an exponent
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), std::abs(value), std::chars_format::fixed);
    appendNumber(out, {buffer, result.ptr}, value < 0, pattern);
}

template<typename Integer>
Integer parseField(std::string_view text)
{
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be a number that fits: empty text, spaces and trailing characters all
    // throw.
    if (error != std::errc() || end != text.data() + text.size())
        throw FormatError("A placeholder is malformed");
    return value;
}

/// Takes what follows `separator` off `text`.
std::string_view splitOff(std::string_view& text, char separator)
{
    const auto position = text.find(separator);
    if (position == std::string_view::npos)
        return {};
    const auto rest = text.substr(position + 1);
    text = text.substr(0, position);
    return rest;
}

void appendPlaceholder(std::string& out, std::string_view placeholder, FormatArguments arguments)
{
    // The pattern comes off first because it may hold commas: "0,8:#,##0" splits into index 0,
    // width 8 and pattern "#,##0".
    const auto pattern = splitOff(placeholder, ':');
    const auto widthText = splitOff(placeholder, ',');
    const auto index = parseField<std::size_t>(placeholder);
    if (index >= arguments.size())
        throw FormatError("There is no argument for placeholder " + std::to_string(index));

    const auto start = out.size();
    arguments.begin()[index].appendTo(out, pattern);
    const int width = widthText.empty() ? 0 : parseField<short>(widthText);
    const auto end = start + static_cast<std::size_t>(std::abs(width));
    // A positive width pads on the left and a negative one on the right. "42" at width 5 gets
    // three spaces in front; longer text is not cut.
    if (out.size() < end)
        out.insert(width > 0 ? start : out.size(), end - out.size(), ' ');
}

} // namespace

std::string fullTypeName(const std::type_info& type)
{
    // The demangler allocates with malloc, hence `free`. If it fails, the raw name serves.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (auto scope = name.find("::"); scope != std::string::npos; scope = name.find("::", scope))
        name.replace(scope, 2, ".");
    return name;
}

std::string typeName(const std::type_info& type)
{
    const std::string name = fullTypeName(type);
    // Searching back from the first "<" skips dots inside template arguments:
    // "Kesto.Box<Kesto.Item>" gives "Box<Kesto.Item>". With no dot, npos + 1 is 0 and the whole
    // name stays.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

void Detail::appendInteger(std::string& out, unsigned long long magnitude, bool isNegative, std::string_view pattern)
{
    appendNumber(out, std::to_string(magnitude), isNegative, pattern);
}

void Detail::appendReal(std::string& out, float value, std::string_view pattern)
{
    appendFloatingPoint(out, value, pattern);
}

void Detail::appendReal(std::string& out, double value, std::string_view pattern)
{
    appendFloatingPoint(out, value, pattern);
}

void Detail::appendEnum(std::string& out, std::span<const EnumName> table, int value)
{
    // A value without a row is written as its number, where `nameOf` would throw.
    if (const EnumName* row = findEnumName(table, value))
        out += row->name;
    else
        out += std::to_string(value);
}

void Detail::appendVector(std::string& out, std::initializer_list<double> components)
{
    const char* separator = "(";
    for (const double component : components) {
        out += separator;
        appendReal(out, component, "0.0");
        separator = ", ";
    }
    out += ')';
}

std::string formatWith(std::string_view text, FormatArguments arguments)
{
    std::string out;
    while (true) {
        const auto brace = text.find_first_of("{}");
        out += text.substr(0, brace);
        if (brace == std::string_view::npos)
            return out;
        text.remove_prefix(brace);
        // Doubled braces must be tested before placeholders; each pair yields one brace.
        if (text.starts_with("{{") || text.starts_with("}}")) {
            out += text.front();
            text.remove_prefix(2);
            continue;
        }
        const auto close = text.find('}');
        // Position 0 means a lone closing brace, and npos an opening one that is never closed.
        if (close == 0 || close == std::string_view::npos)
            throw FormatError("A brace has no partner");
        appendPlaceholder(out, text.substr(1, close - 1), arguments);
        text.remove_prefix(close + 1);
    }
}

} // namespace Kesto
