/*
 * Looks a header up by scanning the whole list, so repeated values join in list order and an
 * absent name gives none, not an empty string.
 */
#include "engine/ports/HttpClient.h"

#include <algorithm>
#include <cctype>

namespace Kesto {

std::optional<std::string> HttpClient::Response::header(std::string_view name) const
{
    // The unsigned parameter matters: `std::tolower` has undefined behaviour for negative values
    // other than EOF.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    std::optional<std::string> joined;
    for (const auto& [key, value] : headers) {
        if (std::ranges::equal(key, name, {}, lower, lower))
            joined = joined ? *joined + ", " + value : value;
    }
    return joined;
}

} // namespace Kesto
