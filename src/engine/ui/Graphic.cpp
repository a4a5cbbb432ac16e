/*
 * Completes quads with the node's transform and inherited alpha, and supplies the defaults that
 * graphics share.
 */
#include "engine/ui/Graphic.h"

#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/render/DrawList.h"

namespace Kesto {

void Painter::add(Quad quad) const
{
    quad.transform = transform;
    // Both ends of a gradient must fade alike.
    quad.color.a *= alpha;
    if (quad.gradient)
        quad.gradient->end.a *= alpha;
    list.add(quad);
}

Vec2 Graphic::preferredSize(float) const
{
    return node().rect().size();
}

void Graphic::awake()
{
    node().rect();
}

} // namespace Kesto
