/*
 * Shows how a download is getting on and offers a way to skip the wait. On every update the state
 * is worked out from the progress monitor and the network; while a monitor is set, its counts and
 * the wording for that state are written to the screen as well. Skipping lets go of the monitor,
 * after which the display stays as it was. Owners start the fades through the header's fadeIn and
 * fadeOut.
 */
#include "phone/loading/LoadingScreen.h"

#include "core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "kernel/VLogger.h"
#include "presentation/widgets/Widgets.h"
#include "services/MediaBundle.h"

namespace Kesto {

namespace {

struct Wording {
    const char* title;
    const char* subtitle;
};

// The undefined state yields empty strings, which blank both texts. The subtitles must stay
// different from one another, because showState tells the states apart by them.
Wording wordingOf(LoadingScreen::State state)
{
    using enum LoadingScreen::State;
    switch (state) {
    case loading:
        return {"Downloading Content", "Downloading Content\nThis should take less than a minute."};
    case paused:
        return {"Download Paused", "No Internet Connection\nPlease connect to a Wifi network to proceed."};
    case finished:
        return {"Download Complete", "Download Complete\nLaunching your experience now."};
    case undefined:
        break;
    }
    return {"", ""};
}

} // namespace

void LoadingScreen::buildTemplate()
{
    Node& root = node();
    root.rect().stretch();
    root.add<Image>(Theme::ink);
    canvasGroup = &root.add<CanvasGroup>();

    Node& bar = shape(root, "Bar", Theme::raised, {Anchor::topStretch, {0, Theme::barHeight}}).node();
    titleText = &label(bar, "Title", Theme::centered(Theme::heading));
    subtitleText = &label(root, "Subtitle", Theme::centered(Theme::body), {Anchor::center, {400, 48}, {0, 32}});
    // Needs both texts to exist already, and gives them their first wording before any update has
    // run.
    showState();

    Node& track =
        shape(root, "Slider", Theme::hairline, {Anchor::center, {320, 6}, {0, -24}}, Image::fullyRound).node();
    slider = &track.add<Slider>();
    slider->fill = shape(track, "Fill", Theme::accent, {}, Image::fullyRound).node().rect();
    progressText = &label(root, "Counts", Theme::centered(Theme::caption), {Anchor::center, {320, 16}, {0, -48}});
    progressText->color = Theme::secondaryText;

    skipButton = &textButton(root, "Skip", "Skip", {Anchor::center, {120, 0}, {0, -104}}, {*this, [this] { onSkip(); }},
        ThemedButton::Style::quiet);
    // Present from the start but unseen and unusable until enableSkip.
    skipButton->group->alpha = 0;
    skipButton->interactable = false;
}

void LoadingScreen::update()
{
    updateState();
    // Without a monitor the state still follows the network, but the texts are left alone.
    if (progressMonitor) {
        showProgress(*progressMonitor);
        showState();
    }
}

void LoadingScreen::updateState()
{
    const NetworkStatus network = core().networkStatus;
    // Tested before the network, so a finished download reads as finished even when offline. Equal
    // counts are enough, so 0 of 0 items also passes.
    if (progressMonitor && progressMonitor->processedItems.value() == progressMonitor->totalItems.value())
        state = State::finished;
    else if (network == NetworkStatus::offline)
        state = State::paused;
    else if (network == NetworkStatus::online)
        state = State::loading;
    else if (network == NetworkStatus::undefined)
        state = State::undefined;
}

void LoadingScreen::showState()
{
    const Wording wording = wordingOf(state);
    // Spares the texts a rewrite on every frame; the title changes only along with the subtitle.
    if (subtitleText->text != wording.subtitle) {
        titleText->text = wording.title;
        subtitleText->text = wording.subtitle;
    }
}

void LoadingScreen::showProgress(const MediaBundle& bundle)
{
    // lastProgress starts at -1, so a first progress of 0 is still drawn. The item counts are
    // refreshed only when the byte progress moves.
    if (bundle.bytesProgress.value() == lastProgress)
        return;
    slider->value = lastProgress = bundle.bytesProgress;
    // Shifting by 20 divides by 1,048,576 and rounds down: 150,000,000 bytes show as 143 MB.
    progressText->text = format("{0} / {1} items, {2} / {3} MB", bundle.processedItems.value(),
        bundle.totalItems.value(), bundle.processedBytes.value() >> 20, bundle.totalBytes.value() >> 20);
}

void LoadingScreen::enableSkip()
{
    // The exchange makes repeated calls harmless: only the first one starts the fade.
    if (!std::exchange(skipButton->interactable, true))
        fadeTo(*skipButton->group, 1, Cadence::normal).ease(Ease::linear);
}

void LoadingScreen::onSkip()
{
    // Emptying the field first stops further progress updates and turns a second press into a
    // no-op, while the local handle still reaches the bundle.
    if (const Handle<MediaBundle> monitor = std::exchange(progressMonitor, nullptr)) {
        core().config.content.setDownloadMode(DownloadMode::background);
        // Runs a copy of the action, so that the call does not depend on the bundle's field
        // staying unchanged while it runs.
        Completion(monitor->cancelAction)();
    }
}

void LoadingScreen::fade(float from, float to, Completion completion)
{
    VLogger::trace(LogCategory::ui, "LoadingScreen fade ({0} -> {1}) / {2}", from, to, Cadence::normal);
    // Sets the starting value at once, so the fade begins at from whatever the alpha was before.
    canvasGroup->alpha = from;
    fadeTo(*canvasGroup, to, Cadence::normal).ease(Ease::linear).onComplete(std::move(completion));
}

} // namespace Kesto
