#pragma once

#include "engine/Math.h"

#include <limits>

namespace Kesto {

inline constexpr float unlimited = std::numeric_limits<float>::infinity();

/// Content that knows how much room it wants: a text, a picture, a row of widgets.
class Measurable {
public:
    /// In canvas units, when it may be at most `width` wide; that can be `unlimited`.
    virtual Vec2 preferredSize(float width) const = 0;

protected:
    ~Measurable() = default;
};

} // namespace Kesto
