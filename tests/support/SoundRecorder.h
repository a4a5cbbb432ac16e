#pragma once

#include "engine/Owner.h"
#include "host/media/Sound.h"

#include <optional>

namespace Kesto::Testing {

class Harness;

/// Records what the mixer plays while it exists. Times are those of the harness's clock.
class SoundRecorder : public Owner {
public:
    enum class Ear { left, right };

    explicit SoundRecorder(Harness&);

    /// The highest level, from 0 to 1, in the last `seconds`: in both ears, or in one.
    float peak(double seconds = 0.1, std::optional<Ear> = {}) const;
    /// The amplitude of the tone of that frequency in the last `seconds`, which tells clips apart.
    float tone(double hertz, double seconds = 0.1) const;
    /// When the level first rose above `level` after the time `since`.
    std::optional<double> onset(double since, float level = 0.05f) const;

private:
    std::int64_t now() const;
    Host::Sample at(std::int64_t place) const;

    Harness& harness;
    const std::int64_t start;
    std::vector<Host::Sample> samples;
};

} // namespace Kesto::Testing
