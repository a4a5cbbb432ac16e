#pragma once

#include "support/Journey.h"

#include <functional>
#include <optional>
#include <vector>

namespace Kesto::Bench {

/// The sample tour with every panorama at 4096x2048, drawing every frame.
class FullSizeJourney : public Testing::Journey {
public:
    FullSizeJourney();

    /// Too slowly for the display to make way: from where the view faces, at half a degree a frame at most.
    void panningFrame();

    /// Plays at the pace of a real screen, so that other threads get as far as they would. Returns each frame's time,
    /// in milliseconds.
    std::vector<double> playPaced(const std::function<void()>& frame, const std::function<bool()>& isOver);
    void playPacedFor(double seconds);

private:
    std::optional<double> panStart;
    double panCentre = 0;
};

} // namespace Kesto::Bench
