/*
 * Shows one collection item at a time, in a photo panel or an info panel. Loading starts with a
 * reset and leaves the page inactive and transparent, so nothing is seen until animateShow or
 * animateIn brings it in. animateOut ends in another reset, which makes the page ready for its
 * next item. Whatever waits for the present item hangs on one owner, and the reset drops it.
 */
#include "phone/viewer/MediaPage.h"

#include "bus/TrackingMessages.h"
#include "content/CollectionDataSource.h"
#include "content/SceneInfo.h"
#include "core/Cadence.h"
#include "core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AspectFitter.h"
#include "engine/ui/ScrollView.h"
#include "input/triggers/KestoOpenHyperLink.h"
#include "kernel/KestoException.h"
#include "phone/details/SceneDescription.h"
#include "presentation/widgets/LoadingRing.h"

namespace Kesto {

namespace {

constexpr float hiddenScale = 0.7f;
constexpr float placeholderAspectRatio = 1.5f;
/// Clear of the paging buttons, and a comfortable length of line.
constexpr float textInset = 120;

} // namespace

bool MediaPage::isSceneInfo(const CollectionItem& item)
{
    if (item.photoAsset || item.videoAsset)
        return false;
    // Only the first item may come without media: at index 0 that means the description, while at
    // index 3 it throws.
    if (item.index != 0)
        throw KestoException("Collection item has not valid media to show");
    return true;
}

void MediaPage::awake()
{
    Node& root = node();
    canvasGroup = &root.add<CanvasGroup>();

    photoPanel = &box(root, "Photo Page");
    ring = &loadingRing(*photoPanel);
    photo = &assetPicture(*photoPanel, "Photo");
    aspectRatioPhoto = &photo->node().add<AspectFitter>();
    Node& caption = box(*photoPanel, "Caption");
    // Apart from the page's own group, so that the viewer can fade the caption and leave the
    // photo.
    captionGroup = &caption.add<CanvasGroup>();
    scrim(caption, "Scrim", Anchor::bottomStretch, 112, 0.8f);
    mediaTitle = &label(
        caption, "Title", Theme::centered(Theme::strong), {Anchor::bottomStretch, {0, 44}, {textInset, Theme::margin}});
    mediaTitle->verticalAlignment = Text::VerticalAlignment::bottom;
    mediaTitle->shadow = Theme::textShadow;

    buildInfoPanel();
    root.setActive(false);
}

void MediaPage::buildInfoPanel()
{
    infoPanel = &column(node(), "Info Page", Place::within(textInset, 76, textInset, Theme::margin), 12).node();
    sceneTitle = &paragraph(*infoPanel, "Title", Theme::title);
    limitHeight(*sceneTitle, 60);

    descriptionScrollRect = &scrollingColumn(*infoPanel, "Text");
    descriptionScrollRect->node().add<LayoutItem>().flex = 1;
    sceneDescription = &paragraph(descriptionScrollRect->content->node(), "Description", Theme::body);
    sceneDescription->node().add<KestoOpenHyperLink>();
}

void MediaPage::load(const CollectionItem& item)
{
    // Asked before the reset, because it may throw; the page then still has its old item.
    const bool showsInfo = isSceneInfo(item);
    reset();
    infoPanel->setActive(showsInfo);
    photoPanel->setActive(!showsInfo);
    if (showsInfo)
        loadSceneInfo();
    else
        loadPhotoItem(item);
}

void MediaPage::loadSceneInfo()
{
    const auto& scene = core().globalState.currentScene.value();
    sceneTitle->text = scene ? scene->title : "";
    refreshDescription();
    // Back to the top before the listener is connected, so that this move is not tracked as the
    // user's.
    descriptionScrollRect->scrollTo(0);
    descriptionScrollRect->valueChanged.connect(loaded, [this](float) {
        // The listener removes itself at the first scroll, which makes it one report for each
        // load.
        loaded.dropCallbacks();
        post<Notify::TrackUIInteraction>(Notify::TrackUIType::description, Notify::TrackedState::scrolled);
    });
}

void MediaPage::loadPhotoItem(const CollectionItem& item)
{
    mediaTitle->text = item.name;
    // Transparent until the picture is there and the fitter has its proportions; a photo that
    // reports none gets 1.5.
    photo->color.a = 0;
    ring->show(Cadence::quick);
    const auto show = [this] {
        ring->hide();
        aspectRatioPhoto->aspectRatio = photo->aspectRatio().value_or(placeholderAspectRatio);
        tween(loaded, photo->color.a, 1, Cadence::quicker);
    };
    photo->load(item.photoAsset, {loaded, show});
}

void MediaPage::refreshDescription()
{
    showSceneDescription(*sceneDescription);
}

void MediaPage::reset()
{
    // Running tweens go first, or they would write over the position, scale and alpha that are set
    // below.
    killTweens(node());
    killTweens(*canvasGroup);
    // A photo still on its way must not appear on the page once it holds another item.
    loaded.dropCallbacks();
    photo->clear();
    ring->hide();
    node().setActive(false);
    node().localScale = Vec3(1);
    node().rect().anchoredPosition = Vec2(0);
    canvasGroup->alpha = 0;
}

void MediaPage::animateShow(bool isShown)
{
    const Ease ease = isShown ? Ease::outExpo : Ease::inExpo;
    node().setActive(true);
    // Only the scale gets a starting value. The alpha is already 0 after a load, and 1 on a page
    // that has come in.
    node().localScale = Vec3(isShown ? hiddenScale : 1);
    fadeTo(*canvasGroup, isShown ? 1 : 0, Cadence::quick).ease(ease);
    scaleTo(node(), isShown ? 1 : hiddenScale, Cadence::quick).ease(ease);
}

void MediaPage::animateIn(bool isRight, Completion onComplete)
{
    node().setActive(true);
    // On a page 800 wide, moving to the next item starts this one at 800, while animateOut sends
    // the old one to -800, so both travel left.
    node().rect().anchoredPosition = besideScreen(isRight);
    anchorTo(node(), Vec2(0), Cadence::quick);
    fadeTo(*canvasGroup, 1, Cadence::quick).onComplete(std::move(onComplete));
}

void MediaPage::animateOut(bool isRight)
{
    anchorTo(node(), besideScreen(!isRight), Cadence::quick);
    // The reset waits for the fade, because it takes the photo away and switches the page off.
    fadeTo(*canvasGroup, 0, Cadence::quick).ease(Ease::outExpo).onComplete(*this, [this] { reset(); });
}

Vec2 MediaPage::besideScreen(bool isRight) const
{
    return {node().rect().size().x * (isRight ? 1 : -1), 0};
}

} // namespace Kesto
