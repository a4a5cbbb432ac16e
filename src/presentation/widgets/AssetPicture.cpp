/*
 * Shows a texture from the content or a placeholder icon in its stead. Both load and upgrade
 * request the texture through latestLoad and pass a usable one to show, which switches between
 * picture and icon; load clears first.
 */
#include "presentation/widgets/AssetPicture.h"

#include "services/TextureManager.h"

namespace Kesto {

namespace {

constexpr int standInWidth = 8;
constexpr float placeholderIconAlpha = 0.16f;

} // namespace

bool isUsable(const Ref<Texture>& texture)
{
    // The order matters: the texture is looked into only once there is one.
    return texture && !texture.value()->isEmpty() && texture.value()->width() != standInWidth;
}

void AssetPicture::awake()
{
    Image::awake();
    raycastTarget = false;
    fit = Fit::cover;
    placeholderIcon = &icon(node(), "Placeholder", Icon::landscape, {}, 2 * Theme::iconSize);
}

void AssetPicture::load(const std::shared_ptr<AssetIdentifier>& asset, Completion onArrived)
{
    clear();
    upgrade(asset, std::move(onArrived));
}

void AssetPicture::upgrade(const std::shared_ptr<AssetIdentifier>& asset, Completion onArrived)
{
    // Only the newest request may deliver; an earlier one loses its onArrived along with its
    // texture.
    latestLoad.dropCallbacks();
    loadTexture(asset, latestLoad, [this, onArrived = std::move(onArrived)](const Ref<Texture>& arrived) {
        if (isUsable(arrived))
            show(arrived);
        onArrived();
    });
}

void AssetPicture::show(const Ref<Texture>& picture)
{
    held = isUsable(picture) ? picture : Ref<Texture>();
    // A plain pointer into what held keeps alive, so held is set first.
    texture = held.value();
    placeholderIcon->node().setActive(!hasPicture());
}

void AssetPicture::clear()
{
    latestLoad.dropCallbacks();
    show({});
}

std::optional<float> AssetPicture::aspectRatio() const
{
    if (!texture || texture->isEmpty())
        return std::nullopt;
    return float(texture->width()) / float(texture->height());
}

void AssetPicture::paint(const Painter& painter)
{
    if (hasPicture())
        return Image::paint(painter);
    painter.add({.rect = painter.bounds, .color = Theme::placeholder.withAlpha(color.a), .cornerRadius = cornerRadius});
    // The icon follows this widget's fade: at an alpha of 0.5 it is drawn with 0.08.
    placeholderIcon->color.a = placeholderIconAlpha * color.a;
}

AssetPicture& assetPicture(Node& parent, std::string name, const Place& place, float cornerRadius)
{
    return box(parent, std::move(name), place).add<AssetPicture>(cornerRadius);
}

} // namespace Kesto
