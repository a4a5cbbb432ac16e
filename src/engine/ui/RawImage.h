#pragma once

#include "engine/ui/Image.h"

namespace Kesto {

/// An image for a photo or a video that arrives later: until it has a texture it draws nothing, not a plain box.
class RawImage final : public Image {
public:
    void paint(const Painter& painter) override
    {
        if (texture)
            Image::paint(painter);
    }
};

} // namespace Kesto
