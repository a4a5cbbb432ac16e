#pragma once

#include "engine/ui/Layout.h"

namespace Kesto {

/// Keeps its node's rectangle at one shape. The two modes that follow the parent also take over the anchors and the
/// position; the pivot then says where the rectangle sits in the parent.
class AspectFitter final : public Layout {
public:
    enum class Mode : std::uint8_t { widthControlsHeight, heightControlsWidth, fitInParent, envelopeParent };

    explicit AspectFitter(Mode mode = Mode::fitInParent, float aspectRatio = 1)
        : mode(mode)
        , aspectRatio(aspectRatio)
    {
    }

    Mode mode;
    /// Width over height. One that is not a positive number leaves the rectangle alone.
    float aspectRatio;

    void layOut() override;
};

} // namespace Kesto
