#include "kernel/MathHelper.h"

#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "kernel/KestoException.h"
#include "kernel/VLogger.h"

#include <algorithm>
#include <numbers>
#include <numeric>

namespace Kesto::MathHelper {

Vec3 sphericalToCartesian(float radius, float polar, float elevation)
{
    const float angle = std::numbers::pi_v<float> - polar;
    const float ring = std::sin(angle);
    return radius * Vec3(std::cos(angle), ring * std::sin(elevation), -ring * std::cos(elevation));
}

Vec3 Detail::mean(std::span<const Vec3> positions)
{
    const Vec3 sum = std::accumulate(positions.begin(), positions.end(), Vec3());
    return positions.empty() ? sum : sum / static_cast<float>(positions.size());
}

Vec3 Detail::raisedMean(std::span<const Vec3> positions)
{
    if (positions.empty())
        return {};
    const auto [lowest, highest] = std::ranges::minmax(positions, {}, [](Vec3 position) { return position.y; });
    return mean(positions) + Vec3(0, (highest.y - lowest.y) * 0.6f, 0);
}

void setSizeWithAspectRatio(Image& image)
{
    Node& node = image.node();
    if (!node.parent() || !node.parent()->hasRect())
        throw KestoException("Parent is null");
    const RectTransform& parent = node.parent()->rect();

    // A picture of no size or a parent of no height has no aspect to keep: the quotients would be infinite or
    // undefined, and so would the image's scale. It stays as it is.
    if (const Vec2 room = parent.size(); image.texture && !image.texture->isEmpty() && room.y > 0) {
        const float aspect = static_cast<float>(image.texture->width()) / static_cast<float>(image.texture->height());
        const float parentAspect = room.x / room.y;
        if (aspect < parentAspect) {
            node.localScale = {aspect, 1, 1};
            node.rect().sizeDelta = Vec2(room.y);
        } else {
            node.localScale = {parentAspect, parentAspect / aspect, 1};
        }
    }
    VLogger::debug(LogCategory::ui, "Raw Image: Parent size {0}, My size {1}", parent.sizeDelta, node.rect().sizeDelta);
}

void setToParentSize(Image& image)
{
    for (Node* node = &image.node(); node; node = node->parent()) {
        if (node->isActiveInHierarchy() && node->hasRect()) {
            image.node().rect().sizeDelta = Vec2(node->rect().sizeDelta.y);
            return;
        }
    }
}

} // namespace Kesto::MathHelper
