/*
 * Runs the details screen around a strip that is created once and refilled for each model. Opening
 * needs materializeSelf first, which makes and activates the strip, and then setVisibility, which
 * fades in the frame and reveals the cards. Closing goes the other way round: dismiss plays the
 * fade and posts DismissUI at its end, so the later call to setVisibility has merely to switch
 * things off.
 */
#include "phone/details/SceneDetails2DUIView.h"

#include "bus/AudioMessages.h"
#include "bus/InputMessages.h"
#include "bus/TrackingMessages.h"
#include "bus/UIMessages.h"
#include "cache/AssetIdentifier.h"
#include "content/SceneInfo.h"
#include "core/Cadence.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/ui/Mask.h"
#include "phone/StopAnalytics.h"
#include "phone/carousel/CarouselFrame.h"
#include "phone/details/DetailsFlow2DAnimator.h"
#include "phone/details/DetailsImage2D.h"
#include "phone/details/SceneDescription.h"

namespace Kesto::MVC {

using namespace Notify;

void SceneDetails2DUIView::buildTemplate()
{
    frame = &node().add<CarouselFrame>();
    Node& bar = *frame->topBar;
    constexpr auto style = ThemedButton::Style::quiet;
    const Completion toggle(*this, [this] { toggleAudio(); });
    const Completion share(*this, [this] { onClickShare(); });
    const Completion close(*this, [this] { dismiss(); });
    ThemedButton& audio = iconButton(bar, "Audio", Icon::volumeOn, topBarSlot(Anchor::topLeft), toggle, style);
    iconButton(bar, "Share", Icon::share, topBarSlot(Anchor::topLeft, 1), share, style);
    iconButton(bar, "Close", Icon::close, topBarSlot(Anchor::topRight), close, style);

    Node& clip = box(audio.face->node(), "Audio Clip");
    clip.add<Mask>();
    audioIconClip = &clip.rect();
    audio.caption->node().setParent(clip);
    // The icon gets a fixed size and hangs from the left edge of the masked clip, so a narrower
    // clip cuts off its right side instead of squeezing it.
    Place{Anchor::left, Vec2(Theme::buttonHeight)}.applyTo(audio.caption->node());
}

void SceneDetails2DUIView::materializeSelf()
{
    if (!model)
        return;
    if (!animator) {
        Node& strip = engine().resources.instantiate(DetailsFlow2DAnimator::templatePath, *frame->stripParent);
        animator = strip.get<DetailsFlow2DAnimator>();
    }
    // The collection goes in before activate, which sets up the layout from the number of items.
    animator->setCollection(DetailsImage2D::templatePath, model->dataSource, true);
    const auto& scene = core().globalState.currentScene.value();
    frame->title->text = scene ? scene->title : "";
    animator->activate();
}

void SceneDetails2DUIView::dematerializeSelf()
{
    // A fade-out may still be running, and its completion would post DismissUI against a later
    // opening.
    opening.dropCallbacks();
    // Without a model materializeSelf returned early, and there may be no animator to deactivate.
    if (model)
        animator->deactivate();
}

void SceneDetails2DUIView::setVisibility(bool visible, Completion onComplete)
{
    // Being asked to show is not enough: in another view mode the screen counts as hidden.
    const bool isShown = visible && core().globalState.viewMode == ViewMode::phone;
    // With nothing to change the caller still gets its completion, but no blur or pan message is
    // sent.
    if (isShown == isVisible() || !model)
        return onComplete();

    node().setActive(isShown);
    if (isShown) {
        frame->fadeIn(std::move(onComplete));
        animator->reveal();
    } else {
        // The frame's fade-out leaves the blur on, so it is ended here.
        post<SetBlurBackground>(false);
        onComplete();
    }
    post<ChangePanMode>(!visible);
}

void SceneDetails2DUIView::dismiss()
{
    // The viewer takes a moment to appear, and must not find the screen beneath it gone.
    if (animator->isMediaViewerActive())
        return;
    animator->hide();
    // The completion belongs to opening, which lets dematerializeSelf cancel it.
    frame->fadeOut({opening, [] { post<DismissUI>(UIType::sceneDetail, Cadence::dramatic); }});
}

void SceneDetails2DUIView::toggleAudio()
{
    post<TrackUIInteraction>(TrackUIType::soundButton, TrackedState::tapped);
    isAudioPlaying = !isAudioPlaying;
    // The pauses are counted, not switched. Muting adds one and unmuting takes that one back, so
    // requests from elsewhere stand: from 1, muting gives 2 and unmuting 1 again.
    Observable<int>& pauseRequests = core().globalState.mainAudioPauseRequests;
    pauseRequests = pauseRequests + (isAudioPlaying ? -1 : 1);
    if (isAudioPlaying)
        post<PlayActiveAudio>();
    else
        post<PauseAllAudio>();
    // Moving the right anchor to 0.5 halves the clip, which hides the right half of the icon; 1
    // shows it whole.
    tween(*audioIconClip, audioIconClip->anchorMax.x, isAudioPlaying ? 1 : 0.5f, Cadence::quick);
    post<TrackUIInteraction>(TrackUIType::soundButton, isAudioPlaying ? TrackedState::unmute : TrackedState::mute);
}

void SceneDetails2DUIView::onClickShare()
{
    // Needs a current scene whose main media yields an asset, since both are dereferenced.
    const QKContent::Stop& stop = core().globalState.currentScene.value()->stop;
    shareScene(QKContent::lowestAssetOf(stop.mainMedia)->absolutePath);
    trackAtStop(Analytics::EventName::shareOptionsRequested);
}

} // namespace Kesto::MVC
