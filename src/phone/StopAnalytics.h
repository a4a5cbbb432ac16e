#pragma once

#include "core/AnalyticsEntry.h"

namespace Kesto::Analytics {

/// Reports an event with the current stop's id as its `sceneId`; outside a location, with none.
void trackAtStop(EventName);

} // namespace Kesto::Analytics
