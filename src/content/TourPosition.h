#pragma once

namespace QKContent {

/// A place in the content, by ids. 0 stands for none.
struct TourPosition {
    int institutionId = 0;
    int locationId = 0;
    int stopId = 0;

    bool operator==(const TourPosition&) const = default;
};

} // namespace QKContent
