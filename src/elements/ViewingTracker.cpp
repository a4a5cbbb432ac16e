/*
 * Reduces the state reports of one player to the few worth recording, by comparing each with the
 * one remembered before it.
 */
#include "elements/ViewingTracker.h"

#include <utility>

namespace Kesto::MVC::inline InteractiveElements {

using Notify::TrackedState;
using Notify::VideoState;

bool isUnderWay(VideoState state)
{
    return state == VideoState::buffering || state == VideoState::ready || state == VideoState::playing;
}

std::optional<TrackedState> ViewingTracker::follow(VideoState state)
{
    // Buffering returns before it is remembered, so paused, buffering, playing still compares
    // playing with paused and gives no new start.
    if (state == VideoState::buffering)
        return std::nullopt;
    const VideoState previous = std::exchange(previousVideoState, state);
    if (state == VideoState::playing && previous != VideoState::paused)
        return TrackedState::started;
    if (state == VideoState::paused && previous == VideoState::playing)
        return TrackedState::paused;
    if (state == VideoState::completed)
        return TrackedState::completed;
    return std::nullopt;
}

} // namespace Kesto::MVC::inline InteractiveElements
