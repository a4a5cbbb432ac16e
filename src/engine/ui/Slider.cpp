#include "engine/ui/Slider.h"

#include "engine/RectTransform.h"

#include <algorithm>

namespace Kesto {

void Slider::layOut()
{
    // The progress of something of no length is not a number, and shows as none.
    const float shown = value > 0 ? std::min(value, 1.0f) : 0;
    if (fill) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = shown;
    }
    if (handle)
        handle->anchorMin.x = handle->anchorMax.x = shown;
}

} // namespace Kesto
