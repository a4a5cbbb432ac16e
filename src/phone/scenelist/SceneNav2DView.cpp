/*
 * Runs the list of scenes or locations: a frame with its bar, and a strip of cards made when first
 * needed. `materializeSelf` activates the strip ahead of time, `show` activates it again and fades
 * it in, and `hide` fades it out and deactivates it at the end. The buttons change nothing
 * themselves: they post messages, and the view appears or goes through `setVisibility`.
 */
#include "phone/scenelist/SceneNav2DView.h"

#include "bus/FlowMessages.h"
#include "bus/InputMessages.h"
#include "bus/TrackingMessages.h"
#include "bus/UIMessages.h"
#include "content/SceneInfo.h"
#include "core/Cadence.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/ports/Window.h"
#include "engine/ui/Canvas.h"
#include "phone/carousel/CarouselFrame.h"
#include "presentation/collection/CollectionAnimator.h"

namespace Kesto::MVC {

using namespace Notify;

void SceneNav2DView::buildTemplate()
{
    frame = &node().add<CarouselFrame>();
    Node& bar = *frame->topBar;
    constexpr auto style = ThemedButton::Style::quiet;
    const Completion goBack(*this, [this] { onBackClick(); });
    const Completion close(*this, [this] { dismiss(); });
    backButton = &iconButton(bar, "Back", Icon::arrowBack, topBarSlot(Anchor::topLeft), goBack, style).node();
    closeButton = &iconButton(bar, "Close", Icon::close, topBarSlot(Anchor::topRight), close, style).node();
}

// In VR the strip is left alone here; `show` activates it if the phone view comes up later.
void SceneNav2DView::materializeSelf()
{
    // Now rather than as it shows, so that the pictures are on their way.
    if (model && core().globalState.viewMode != ViewMode::vr)
        activateStrip();
}

void SceneNav2DView::dematerializeSelf()
{
    // A list that was dismissed before it showed has had no hide to do this.
    if (animator)
        animator->deactivate();
}

void SceneNav2DView::activateStrip()
{
    // A list that was opened in VR names the spheres, and comes here when the visitor takes the viewer off.
    const bool isForVR = model->animatorTemplatePath == SceneNavModel::sphereFlowPath;
    const std::string stripPath = isForVR ? SceneNavModel::cardFlowPath : model->animatorTemplatePath;
    const std::string cardPath = isForVR ? SceneNavModel::cardPath : model->objectTemplatePath;
    // Materializing and then showing both come through here, and must not leave two strips in the
    // frame.
    if (!animator)
        animator = engine().resources.instantiate(stripPath, *frame->stripParent).get<CollectionAnimator>();
    animator->setCollection(cardPath, model->dataSource, model->showUsageIndicators);
    animator->activationHandler = model->activationHandler;

    const auto& scene = core().globalState.currentScene.value();
    // Set before activating, as the strip opens on this item. In scene 4 the list starts at index
    // 4; with no scene, or for locations, at 0.
    model->dataSource.currentIndex = scene && !model->isLocationNav() ? scene->index : 0;
    animator->activate();

    const Vec2 screen = engine().ports.window->screenSize();
    frame->title->text = model->navLabel;
    // On a screen of 2000 by 1000 this is half of `longerSide`.
    frame->title->node().rect().setWidth(screen.y / screen.x * Canvas::longerSide);
}

void SceneNav2DView::setVisibility(bool visible, Completion onComplete)
{
    // Being asked to show outside phone mode counts as hidden, so a list already on screen is then
    // taken off.
    const bool isShown = visible && core().globalState.viewMode == ViewMode::phone;
    if (isShown == isVisible() || !model)
        return onComplete();

    // The back button goes as soon as hiding begins; the close button depends on the model alone.
    backButton->setActive(isShown && model->allowBack);
    closeButton->setActive(model->allowClose);
    if (isShown)
        show(std::move(onComplete));
    else
        hide(std::move(onComplete));

    if (!model->isLocationNav())
        post<TrackNavInteraction>(TrackUIType::sceneList, isShown ? TrackedState::viewed : TrackedState::closed);
    // Follows what was asked for, not `isShown`: a list hidden only because of the view mode still
    // posts false.
    post<ChangePanMode>(!visible);
}

void SceneNav2DView::show(Completion onComplete)
{
    // Needed even after `materializeSelf`, because an earlier `hide` has deactivated the strip.
    activateStrip();
    node().setActive(true);
    frame->fadeIn(std::move(onComplete));
    animator->reveal();
    post<DimBackdrop>(1.0f, Cadence::quicker);
}

void SceneNav2DView::hide(Completion onComplete)
{
    animator->hide();
    // Waits for the frame's fade, or the cards would vanish in the middle of it. The caller is
    // told last, when the strip is already inactive.
    const auto finish = [this, onComplete] {
        node().setActive(false);
        post<SetBlurBackground>(false);
        animator->deactivate();
        onComplete();
    };
    frame->fadeOut({*this, finish});
}

void SceneNav2DView::dismiss()
{
    // A list of locations ignores closing and is left by the back button, which in turn does
    // nothing for scenes.
    if (!model->isLocationNav())
        post<DismissUI>(UIType::sceneNavigation, Cadence::normal);
}

void SceneNav2DView::onBackClick()
{
    if (model->isLocationNav())
        post<ExitInstitution>();
}

} // namespace Kesto::MVC
