/*
 * Ties the bars to one video at a time and slides them in and out. Times and progress come from
 * the asset's observers, while the play and pause icons follow the player's `StateChanged`
 * messages, so a tap changes them only when the player answers. One timer hides the bars;
 * `setShown` stops it, so it has to be started after that call. `bind` always releases the earlier
 * model first, and with a null model does nothing more.
 */
#include "playback/VideoBars.h"

#include "core/Cadence.h"
#include "engine/ui/Slider.h"

namespace Kesto::MVC {

using namespace Notify;

namespace {

constexpr float hiddenIconScale = 0.5f;

/// The anchored y of the top region, whose pivot is its centre; the bottom region's is the opposite.
float topRegionY(const Node& region, bool shown)
{
    // A region 60 high sits at -30, just inside the top edge, when shown, and at 30, just outside
    // it, when hidden.
    return (shown ? -0.5f : 0.5f) * region.rect().sizeDelta.y;
}

void showIcon(Text& icon, bool show)
{
    Node& node = icon.node();
    // An earlier hide that is still running would otherwise deactivate the icon at its end, even
    // after a new request to show it.
    killTweens(icon);
    if (show)
        node.setActive(true);
    sequence(icon)
        .insert(0, fadeTo(icon, show ? 1 : 0, Cadence::quick))
        .insert(
            0, scaleTo(node, show ? 1 : hiddenIconScale, Cadence::quick).ease(show ? Ease::outBounce : Ease::outQuad))
        .onComplete(icon, [&node, show] { node.setActive(show); });
}

} // namespace

void VideoBars::bind(std::shared_ptr<VideoUIModel> controlled)
{
    unbind();
    model = std::move(controlled);
    if (!model)
        return;
    model->isShowing = areRegionsShown;
    // The player may have reported Playing before this handler was added, so that state is taken
    // over by hand.
    if (model->player && model->player->state == VideoState::playing)
        model->videoState = VideoState::playing;

    addHandler<StateChanged>(binding, [this](StateChanged& note) { handleStateChanged(note); });
    VideoAssetModel& asset = *model->asset;
    // The slider moves with the text, hence in steps of a second. The model updates
    // `percentComplete` first, so the value read here is current.
    asset.currentTimeString.initObserver(binding, [this](const std::string& time) {
        current->text = time;
        scrubberSlider->value = model->asset->percentComplete;
    });
    asset.remainingTimeString.initObserver(binding, [this](const std::string& time) { duration->text = time; });
    setVolumeButton();
}

void VideoBars::unbind()
{
    // The observers read `model` without a check, so they must go before it is emptied.
    binding.dropCallbacks();
    videoControlsTimer.stop();
    if (const auto released = std::exchange(model, nullptr))
        released->videoState = VideoState::undefined;
}

void VideoBars::setTitle(std::string text)
{
    title->text = std::move(text);
}

void VideoBars::present()
{
    if (!model)
        return;
    model->asset->isMuted = false;
    setVolumeButton();
    showPlaying(model->isPlaying());
}

void VideoBars::showRegions(bool show, Completion onComplete)
{
    // The completion of one slide may start another.
    while (showRegionsSequence.isActive())
        std::exchange(showRegionsSequence, {}).complete();
    if (!isLive())
        return onComplete();

    // The flag changes when the slide starts, not when it ends, so a toggle halfway turns the bars
    // back.
    setShown(show);
    if (show)
        centerGroup->node().setActive(true);
    if (show && model && model->isPlaying())
        videoControlsTimer.start();

    const Ease ease = show ? Ease::outBack : Ease::inBack;
    const float alpha = show ? 1 : 0;
    showRegionsSequence = sequence(*this);
    showRegionsSequence.insert(0, anchorYTo(*topRegion, topRegionY(*topRegion, show), Cadence::quick).ease(ease))
        .insert(0, anchorYTo(*bottomRegion, -topRegionY(*bottomRegion, show), Cadence::quick).ease(ease))
        .insert(0, fadeTo(*centerGroup, alpha, Cadence::normal))
        .insert(0, fadeTo(*shade, alpha, Cadence::normal))
        .insert(0, fadeTo(*title, alpha, Cadence::normal))
        .onComplete(*this, [this, show, onComplete] {
            centerGroup->node().setActive(show);
            onComplete();
        });
}

void VideoBars::placeRegions(bool shown)
{
    // A running slide is finished first, so that its end values do not land on top of the new
    // placement.
    std::exchange(showRegionsSequence, {}).complete();
    setShown(shown);
    topRegion->rect().anchoredPosition.y = topRegionY(*topRegion, shown);
    bottomRegion->rect().anchoredPosition.y = -topRegionY(*bottomRegion, shown);
    centerGroup->alpha = shade->alpha = title->color.a = shown ? 1 : 0;
    centerGroup->node().setActive(shown);
}

void VideoBars::setShown(bool shown)
{
    videoControlsTimer.stop();
    areRegionsShown = shown;
    if (model)
        model->isShowing = shown;
}

void VideoBars::handleStateChanged(StateChanged& note)
{
    if (!note.player || note.player != model->player)
        return;
    // This comes before `isOver`, which judges by the stored state.
    model->videoState = note.videoState;
    // A completed video without controls of its own gets the play icon, for a replay. One with
    // `needsUI` is over for good and keeps the pause icon while its controls leave.
    const bool canReplay = isFinal(note.videoState) && !model->isOver();
    showPlaying(note.videoState != VideoState::paused && !canReplay);
}

void VideoBars::toggleMute()
{
    if (!model)
        return;
    model->toggleMute();
    setVolumeButton();
}

void VideoBars::showPlaying(bool isPlaying)
{
    showIcon(*pause, isPlaying);
    showIcon(*play, !isPlaying);
    // Stopping before starting gives the bars their full time again after each report.
    videoControlsTimer.stop();
    if (isPlaying)
        videoControlsTimer.start();
}

void VideoBars::setVolumeButton()
{
    setIcon(*volume->caption, model && model->asset->isMuted ? Icon::volumeOff : Icon::volumeOn);
}

} // namespace Kesto::MVC
