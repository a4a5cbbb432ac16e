/*
 * Builds one card with the parts for both stops and locations, and dresses it for its item. `bind`
 * sets the title and the visited mark and starts loading the picture; `attach` asks the animator's
 * factory whether usage marks are shown and picks the layout to match. After that, scrolling
 * changes only the tint, and a tap is passed on to the animator.
 */
#include "phone/scenelist/SceneImage2D.h"

#include "content/SceneInfo.h"
#include "content/records/Usage.h"
#include "core/Cadence.h"
#include "core/Core.h"
#include "engine/ui/AspectFitter.h"
#include "engine/ui/Mask.h"
#include "presentation/collection/CollectionAnimator.h"

namespace Kesto {

namespace {

constexpr float panoramaAspect = 2;
constexpr float coverAspect = 1.33f;
// What a picture of 2:1 leaves free below it at the card's full width: 232 - 336 / 2 = 64.
constexpr float captionHeight = SceneImage2D::size.y - SceneImage2D::size.x / panoramaAspect;
constexpr float deepestTint = 0.2f;

} // namespace

void SceneImage2D::buildTemplate()
{
    Node& face = buildCard(size.x / size.y);
    face.add<Mask>(Theme::cornerRadius);
    sceneImage = &assetPicture(face, "Picture");
    pictureFitter = &sceneImage->node().add<AspectFitter>();
    // Twice the caption's height, 128, so that the shade reaches up into the picture behind the
    // title. `attach` turns it off when the panorama stands clear above the caption.
    titleScrim = &scrim(face, "Scrim", Anchor::bottomStretch, 2 * captionHeight, 0.9f);

    Node& caption = box(face, "Caption", {Anchor::bottomStretch, {0, captionHeight}});
    title = &label(caption, "Title", Theme::heading, {.inset = {Theme::margin, Theme::gap}});
    title->shadow = Theme::textShadow;
    buildMarks(face, caption);
    tint = &shape(face, "Tint", Color::black(0));
}

void SceneImage2D::buildMarks(Node& face, Node& caption)
{
    constexpr float markSize = 22;
    Image& outline = shape(
        caption, "Visited", Color::white(0.35f), {Anchor::left, Vec2(markSize), {Theme::margin, 0}}, Image::fullyRound);
    outline.outlineWidth = 1.5f;
    visitedIcon = &outline.node();
    // `bind` scales the mark, which should shrink and grow about its middle.
    movePivot(*visitedIcon, Vec2(0.5f));
    checkMark = &shape(*visitedIcon, "Check Mark", Theme::on, {}, Image::fullyRound).node();
    icon(*checkMark, "Icon", Icon::check, {}, 16).color = Theme::ink;

    activeScene = &box(face, "Active Scene");
    shape(*activeScene, "Frame", Theme::accent, {}, Theme::cornerRadius).outlineWidth = 2;
    Image& pin = shape(*activeScene, "Pin", Theme::accent, {Anchor::topLeft, Vec2(30), Vec2(12)}, Image::fullyRound);
    icon(pin.node(), "Icon", Icon::place, {}, 18).color = Theme::ink;
}

void SceneImage2D::bind(const CollectionItem& item)
{
    title->text = item.name;
    // The look of an unvisited item, a full ring with no check. Set each time, so that nothing
    // stays from an earlier item.
    visitedIcon->localScale = Vec3(1);
    checkMark->localScale = Vec3(0);
    if (item.usageRecord && item.usageRecord->wasVisited) {
        visitedIcon->localScale = Vec3(0.7f);
        // One after the other: the ring grows from 0.7 to 1, then the check from 0 to 1. The check
        // is a child of the ring, so its scale is multiplied by the ring's.
        sequence(binding)
            .append(scaleTo(*visitedIcon, 1, Cadence::normal))
            .append(scaleTo(*checkMark, 1, Cadence::normal));
    }

    // Before the load, since a callback that came at once would otherwise have its face covered by
    // the blank again.
    showBlank();
    sceneImage->load(item.panoramaAssetLowRes, {binding, [this] { showFace(); }});
}

void SceneImage2D::unbind()
{
    sceneImage->clear();
    CarouselCard::unbind();
}

void SceneImage2D::attach()
{
    const bool showsUsage = animator()->objectFactory->showUsageIndicators;
    const auto& scene = core().globalState.currentScene.value();
    visitedIcon->setActive(showsUsage);
    // With no current scene, no card is marked.
    activeScene->setActive(showsUsage && scene && scene->stop.id == collectionItem()->id);
    titleScrim->node().setActive(!showsUsage);

    RectTransform& titleRect = title->node().rect();
    // Starts the title at 50 to clear the visited mark, or at 20 where there is none.
    titleRect.setOffsets({showsUsage ? 50 : 20, titleRect.offsetMin().y}, titleRect.offsetMax());
    sceneImage->node().rect().pivot = {0.5f, showsUsage ? 1 : 0.5f};
    pictureFitter->aspectRatio = showsUsage ? panoramaAspect : coverAspect;
    // With marks, the whole panorama fits, 336 by 168, held to the top by the pivot. Without them
    // the picture covers the card: at 1.33 and 336 wide it is about 253 high, so some 10 are cut
    // off above and below.
    pictureFitter->mode = showsUsage ? AspectFitter::Mode::fitInParent : AspectFitter::Mode::envelopeParent;
}

void SceneImage2D::updateScrollFrame(float animationCurveSample)
{
    // Clear at a sample of 1, and 0.2 black at 0; halfway gives 0.1.
    tint->color.a = (1 - animationCurveSample) * deepestTint;
}

void SceneImage2D::onTap()
{
    animator()->activateObject(*this);
}

} // namespace Kesto
