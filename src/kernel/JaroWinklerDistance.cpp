#include "kernel/JaroWinklerDistance.h"

#include "kernel/Unicode.h"

#include <algorithm>
#include <vector>

namespace Kesto::Helpers::JaroWinklerDistance {

namespace {

constexpr double weightThreshold = 0.7;
constexpr size_t longestPrefix = 4;
constexpr double prefixScale = 0.1;

double jaroWeight(std::u32string_view first, std::u32string_view second)
{
    const size_t range = std::max<size_t>(std::max(first.size(), second.size()) / 2, 1) - 1;
    std::u32string common;
    std::vector<bool> matched(second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        for (size_t j = i - std::min(i, range); j < std::min(i + range + 1, second.size()); ++j) {
            if (!matched[j] && first[i] == second[j]) {
                matched[j] = true;
                common += first[i];
                break;
            }
        }
    }
    if (common.empty())
        return 0;

    size_t outOfOrder = 0;
    for (size_t j = 0, next = 0; j < second.size(); ++j) {
        if (matched[j] && second[j] != common[next++])
            ++outOfOrder;
    }
    const auto share = [](size_t part, size_t whole) { return static_cast<double>(part) / static_cast<double>(whole); };
    const size_t count = common.size();
    return (share(count, first.size()) + share(count, second.size()) + share(count - outOfOrder / 2, count)) / 3;
}

double proximity(std::u32string_view first, std::u32string_view second)
{
    if (first.empty())
        return second.empty() ? 1 : 0;
    const double weight = jaroWeight(first, second);
    if (weight <= weightThreshold)
        return weight;
    const auto prefix = std::ranges::mismatch(first.substr(0, longestPrefix), second).in2 - second.begin();
    return weight + (1 - weight) * (static_cast<double>(prefix) * prefixScale);
}

} // namespace

double getSimilarity(std::string_view first, std::string_view second)
{
    return proximity(toCodePoints(first), toCodePoints(second));
}

bool containsIdenticalCharacters(std::string_view text, char character)
{
    return text.find_first_not_of(character) == std::string_view::npos;
}

} // namespace Kesto::Helpers::JaroWinklerDistance
