/*
 * Shows a collection one item at a time with two page slots that trade roles. An item is loaded
 * into the free page, the two pointers are swapped, and only then are the pages animated, so the
 * active page is the one coming in. The data source's index is the shared state: paging writes it,
 * and its observer shrinks or grows the arrows. A flag blocks paging while two pages are in
 * motion.
 */
#include "phone/viewer/MediaViewer2DView.h"

#include "bus/UIMessages.h"
#include "cache/AssetIdentifier.h"
#include "core/Cadence.h"
#include "core/Core.h"
#include "engine/tween/Tween.h"
#include "kernel/VLogger.h"
#include "phone/carousel/CarouselFrame.h"
#include "phone/details/SceneDescription.h"
#include "phone/viewer/MediaPage.h"

namespace Kesto::MVC {

void MediaViewer2DView::buildTemplate()
{
    Node& root = node();
    canvasGroup = &screenGroup(root);
    root.add<Image>(Theme::ink);
    tapArea(root, {*this, [this] { toggleControls(); }});
    activePage = &box(root, "First Page").add<MediaPage>();
    freePage = &box(root, "Second Page").add<MediaPage>();

    Node& controls = box(root, "Controls");
    // The captions belong to the pages but fade with the controls. Both slots are listed, so a
    // page that comes in later already matches them.
    elementsToHide = {&controls.add<CanvasGroup>(), activePage->captionGroup, freePage->captionGroup};
    const auto addButton = [&](std::string name, Icon pictogram, const Place& place, std::function<void()> action) {
        ThemedButton& button = iconButton(controls, std::move(name), pictogram, place, {*this, std::move(action)});
        // Lighter than glass, which would vanish on the dark beside a photo.
        button.face->color = Theme::placeholder.withAlpha(0.85f);
        // The arrows are scaled to nothing at the ends of the list, and should shrink towards
        // their middle.
        movePivot(button.node(), Vec2(0.5f));
        return &button.node();
    };
    const Place corner = topBarSlot(Anchor::topLeft);
    const Vec2 side(corner.inset.x, 0);
    languages = &languageDropdown(controls, Anchor::topLeft, {Theme::margin, corner.inset.y});
    addButton("Share", Icon::share, topBarSlot(Anchor::topRight, 1), [this] { onClickShare(); });
    addButton("Close", Icon::close, topBarSlot(Anchor::topRight), [this] { dismiss(); });
    previousButton =
        addButton("Previous", Icon::chevronLeft, {Anchor::left, {}, side}, [this] { clickNextPreviousButton(false); });
    nextButton =
        addButton("Next", Icon::chevronRight, {Anchor::right, {}, side}, [this] { clickNextPreviousButton(true); });
}

void MediaViewer2DView::materializeSelf()
{
    if (!model)
        return;
    model->dataSource.currentIndex.initObserver(opening, [this](int current) { handleIndexChange(current); });
    core().globalState.languageType.initObserver(opening, [this] { handleLanguageChange(); });
}

void MediaViewer2DView::dematerializeSelf()
{
    opening.dropCallbacks();
}

void MediaViewer2DView::setVisibility(bool visible, Completion onComplete)
{
    // In any other view mode a request to show counts as one to hide.
    const bool isShown = visible && core().globalState.viewMode == ViewMode::phone;
    if (isShown == isVisible() || !model)
        return onComplete();

    const auto finish = [this, isShown, onComplete] {
        // Only after the fade, so that the photo stays on the screen while it lasts.
        if (!isShown)
            resetPages();
        onComplete();
    };
    fadeScreen(*canvasGroup, isShown, Cadence::normal, {*this, finish});
    // Must come before animateShow, since it changes which page is active. For hiding nothing is
    // loaded, and the page on the screen is the one that shrinks.
    if (isShown)
        setMediaViewerItem();
    activePage->animateShow(isShown);
}

/// Loads the current item into the free page, which becomes the active one.
void MediaViewer2DView::setMediaViewerItem()
{
    freePage->load(currentItem());
    std::swap(activePage, freePage);
    // Only the description page offers a choice of language.
    languages->node().setActive(MediaPage::isSceneInfo(currentItem()));
}

void MediaViewer2DView::resetPages()
{
    activePage->reset();
    freePage->reset();
    // Closing during a slide stops its tweens before they can reopen the paging.
    isNextPreviousActive = true;
}

void MediaViewer2DView::handleIndexChange(int current)
{
    scaleTo(*previousButton, current == 0 ? 0 : 1, Cadence::quick);
    // With five items the next arrow goes at index 4; with a single item both are gone.
    scaleTo(*nextButton, current + 1 == model->dataSource.count() ? 0 : 1, Cadence::quick);
}

void MediaViewer2DView::handleLanguageChange()
{
    languages->loadLanguages();
    // Both pages own a description text, shown or not, so neither has to be asked what it holds.
    activePage->refreshDescription();
    freePage->refreshDescription();
}

void MediaViewer2DView::clickNextPreviousButton(bool isRight)
{
    const int index = model->dataSource.currentIndex + (isRight ? 1 : -1);
    // An arrow can still be pressed while it shrinks, so the ends of the list are checked here
    // too.
    if (!isNextPreviousActive || index < 0 || index >= model->dataSource.count())
        return;
    // Written before the load, which takes the current item.
    model->dataSource.currentIndex = index;
    setMediaViewerItem();
    isNextPreviousActive = false;
    // After the swap the free page is the one still on the screen. If the first slot shows item 2,
    // item 3 goes into the second slot and the first slides out.
    freePage->animateOut(isRight);
    activePage->animateIn(isRight, {*this, [this] { isNextPreviousActive = true; }});
}

void MediaViewer2DView::toggleControls()
{
    isShowing = !isShowing;
    for (CanvasGroup* group : elementsToHide)
        fadeTo(*group, isShowing ? 1 : 0, Cadence::quick);
}

void MediaViewer2DView::onClickShare()
{
    const CollectionItem& item = currentItem();
    // A photo is preferred, then the small panorama; the description item may have neither, and
    // then no picture is passed on.
    const auto& asset = item.photoAsset ? item.photoAsset : item.panoramaAssetLowRes;
    const std::string picture = asset ? asset->absolutePath : "";
    VLogger::debug(LogCategory::ui, "Share URL : {0}", picture);
    shareScene(picture);
}

void MediaViewer2DView::dismiss()
{
    // Taken out of use first, so that further taps during the closing do nothing.
    canvasGroup->interactable = false;
    post<Notify::DismissUI>(UIType::mediaViewer, Cadence::quick);
}

} // namespace Kesto::MVC
