/*
 * Adds one quad of the full screen size, so a single rectangle covers both eyes.
 */
#include "engine/render/ViewCover.h"

#include "engine/render/DrawList.h"

namespace Kesto {

void ViewCover::draw(DrawList& list)
{
    list.openScreenLayer({Depth::cover});
    list.add({.rect = {{0, 0}, list.viewpoint().screenSize}, .color = color});
}

} // namespace Kesto
