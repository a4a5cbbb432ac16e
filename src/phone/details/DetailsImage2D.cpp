/*
 * Shows one item of the details strip, either the description or a picture. The description is
 * ready at once, so bind places and shows it directly. A picture first reserves a place in the
 * default shape; when it has loaded, the card takes the real shape, is placed again, and has the
 * animator bring the rest of the strip into line.
 */
#include "phone/details/DetailsImage2D.h"

#include "bus/UIMessages.h"
#include "core/Core.h"
#include "engine/ui/AspectFitter.h"
#include "phone/details/SceneDescription.h"
#include "phone/viewer/MediaViewerModel.h"
#include "presentation/collection/CollectionAnimator.h"

namespace Kesto {

namespace {

/// Of the description, and of a photo that is on its way or could not be had.
constexpr float defaultAspectRatio = 1.35f;

// Prefers the photo, then the video, then the low-resolution panorama. The result is null when the
// item has none of them, which bind uses to recognise the description.
std::shared_ptr<AssetIdentifier> thumbnailOf(const CollectionItem& item)
{
    if (item.photoAsset)
        return item.photoAsset;
    return item.videoAsset ? item.videoAsset : item.panoramaAssetLowRes;
}

} // namespace

void DetailsImage2D::buildTemplate()
{
    Node& face = buildCard(defaultAspectRatio);
    aspectFitter = node().get<AspectFitter>();
    photo = &assetPicture(face, "Photo", {}, Theme::cornerRadius);

    constexpr float padding = 20;
    descriptionGroup = &box(face, "Description Card");
    sceneDescription = &label(*descriptionGroup, "Description", Theme::body,
        Place::within(padding, padding, padding, Theme::touchTarget + padding));
    sceneDescription->verticalAlignment = Text::VerticalAlignment::top;
    languages = &languageDropdown(*descriptionGroup, Anchor::bottomLeft, {Theme::margin, 12});
    icon(*descriptionGroup, "Enlarge", Icon::fullscreen, {Anchor::bottomRight, Vec2(Theme::touchTarget), {10, 12}})
        .color = Theme::secondaryText;
}

void DetailsImage2D::bind(const CollectionItem& item)
{
    const auto thumbnail = thumbnailOf(item);
    // Both conditions count: a first item with a photo is a picture card, and so is a later item
    // without any asset.
    const bool isDescription = !thumbnail && item.index == 0;
    descriptionGroup->setActive(isDescription);
    photo->node().setActive(!isDescription);
    // Revealing and hiding the strip scale the card's node, so a card bound anew must be put back
    // to full size.
    node().localScale = Vec3(1);
    showBlank();
    // Height controls width, so the ratio has to be reset before the layout places the card: at a
    // height of 1000 the default gives a width of 1350, not that of the previous photo.
    aspectFitter->aspectRatio = defaultAspectRatio;
    if (!isDescription) {
        layout().reserveCardItem(*this);
        layout().updateCardPosition(*this);
        return photo->load(thumbnail, {binding, [this] { showThumbnail(); }});
    }

    // The text and the dropdown both depend on the language, so one observer refreshes the two
    // together.
    core().globalState.languageType.initObserver(binding, [this] {
        showSceneDescription(*sceneDescription);
        languages->loadLanguages();
    });
    appear();
}

void DetailsImage2D::unbind()
{
    photo->clear();
    CarouselCard::unbind();
}

void DetailsImage2D::showThumbnail()
{
    // The order matters: the ratio sets the width, appear places the card by it, and only then can
    // the animator correct the strip for the shift. A picture without a ratio keeps the default
    // shape.
    aspectFitter->aspectRatio = photo->aspectRatio().value_or(defaultAspectRatio);
    appear();
    animator()->updateCollectionPlacement();
}

void DetailsImage2D::appear()
{
    layout().placeCardItemVarying(*this);
    layout().updateCardPosition(*this);
    showFace();
}

// The card must sit beneath a node with a CollectionLayout, as the result is dereferenced.
CollectionLayout& DetailsImage2D::layout() const
{
    return *node().getInParent<CollectionLayout>();
}

void DetailsImage2D::onTap()
{
    CollectionDataSource& items = animator()->dataSource();
    // Set before the request goes out, because the strip's animator answers that request by moving
    // to the current index.
    items.currentIndex = collectionItem()->index;
    const auto model = std::make_shared<MVC::MediaViewerModel>(items);
    post<Notify::RequestUI>(MVC::UIType::mediaViewer, model, false, 1.0f, ScreenOrientation::landscapeLeft);
}

} // namespace Kesto
