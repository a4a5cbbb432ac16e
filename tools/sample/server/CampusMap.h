#pragma once

#include <string>

namespace Kesto::Sample {

struct Location;

/// An SVG plan of the campus and a list beside it. Both offer each of the location's stops to the app.
std::string campusMap(const Location&, int currentStopId);

} // namespace Kesto::Sample
