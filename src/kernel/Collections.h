#pragma once

#include <functional>
#include <optional>
#include <ranges>
#include <type_traits>
#include <vector>

// Eager helpers over any sequence, for where a vector or an index is wanted. The lazy forms are std::views.
namespace Kesto::Collections {

template<typename Sequence>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const Sequence&>()))>;

template<typename Sequence, typename Convert>
auto map(const Sequence& sequence, Convert convert)
{
    std::vector<std::remove_cvref_t<std::invoke_result_t<Convert&, const ElementOf<Sequence>&>>> result;
    if constexpr (std::ranges::sized_range<const Sequence>)
        result.reserve(std::ranges::size(sequence));
    for (const auto& element : sequence)
        result.push_back(std::invoke(convert, element));
    return result;
}

template<typename Sequence, typename Qualifier>
std::vector<ElementOf<Sequence>> filter(const Sequence& sequence, Qualifier qualifies)
{
    std::vector<ElementOf<Sequence>> result;
    for (const auto& element : sequence) {
        if (std::invoke(qualifies, element))
            result.push_back(element);
    }
    return result;
}

auto removeNull(const auto& sequence)
{
    return filter(sequence, [](const auto& element) { return static_cast<bool>(element); });
}

/// The first match, or a default value, which for pointers is null.
template<typename Sequence, typename Matcher>
ElementOf<Sequence> find(const Sequence& sequence, Matcher matches)
{
    for (const auto& element : sequence) {
        if (std::invoke(matches, element))
            return element;
    }
    return {};
}

/// `wanted` is a test or an element; pointers compare by identity.
std::optional<int> indexOf(const auto& sequence, const auto& wanted)
{
    int index = 0;
    for (const auto& element : sequence) {
        if constexpr (std::is_invocable_v<decltype(wanted), decltype(element)>) {
            if (std::invoke(wanted, element))
                return index;
        } else if (element == wanted) {
            return index;
        }
        ++index;
    }
    return std::nullopt;
}

/// `reducer` takes an element and the running value, in that order.
template<typename Value>
Value reduce(const auto& sequence, Value running, auto reducer)
{
    for (const auto& element : sequence)
        running = reducer(element, std::move(running));
    return running;
}

constexpr bool exists(const auto& value, const auto&... among)
{
    return ((value == among) || ...);
}

} // namespace Kesto::Collections
