#pragma once

#include "bus/TrackedState.h"
#include "bus/VideoState.h"

#include <optional>

namespace Kesto::MVC::inline InteractiveElements {

/// Buffering, ready or playing.
bool isUnderWay(Notify::VideoState);

/// Tells which reports of one player are worth an analytics record: going on after a pause is no new start.
class ViewingTracker {
public:
    std::optional<Notify::TrackedState> follow(Notify::VideoState);

private:
    Notify::VideoState previousVideoState = Notify::VideoState::undefined;
};

} // namespace Kesto::MVC::inline InteractiveElements
