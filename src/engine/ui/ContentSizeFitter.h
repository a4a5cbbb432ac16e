#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/Measurable.h"

namespace Kesto {

/// Makes its node's rectangle as large as the node's layout group or, without one, its graphic prefers.
/// The rectangle grows away from its pivot.
class ContentSizeFitter final : public Layout {
public:
    enum class Fit : std::uint8_t { width, height, both };

    explicit ContentSizeFitter(Fit fit = Fit::height)
        : fit(fit)
    {
    }

    Fit fit;
    Vec2 maxSize{unlimited};

    /// What it makes of a rectangle of this size.
    Vec2 fitted(Vec2 size) const;

    void layOut() override;
};

} // namespace Kesto
