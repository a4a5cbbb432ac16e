/*
 * Runs the options screen: it fades the panel, shows whether the tour can be viewed offline, and
 * lets the user change that. Two things feed the display, the user's stored wish and the status of
 * the media bundle; updateStatus merges them into one message and switch position, and
 * updateProgress fills the meter. A flip of the switch stores the wish, posts a caching request
 * and refreshes the status on its completion. Callbacks are held by bundleWatch and dropped on
 * dematerializing.
 */
#include "phone/options/Options2DUIView.h"

#include "bus/FlowMessages.h"
#include "bus/InputMessages.h"
#include "bus/UIMessages.h"
#include "cache/AssetIdentifier.h"
#include "content/Institution.h"
#include "content/SceneInfo.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "services/MediaBundle.h"

#include <algorithm>

namespace Kesto::MVC {

using namespace Notify;
using Status = MediaBundle::Status;

namespace {

constexpr const char* canDownloadMessage = "Download the experience to view without an Internet connection";
constexpr const char* downloadedMessage = "You can now explore this experience without an Internet connection.";
constexpr const char* cancellingDownloadsMessage = "Cancelling download and removing media...";

constexpr Color deactivatedColor = Color::hex(0xBDBDBD);
constexpr float panelFadeSeconds = 0.1f;
constexpr float overlayFadeSeconds = 0.5f;
constexpr float overlayAlpha = 0.4f;
/// In pixels: a longer way between press and release is a swipe.
constexpr float longestTap = 50;

bool wantsOfflineMode()
{
    return core().config.content.userWantsOfflineMode();
}

const QKContent::Location& currentLocation()
{
    return core().globalState.currentScene.value()->stop.location;
}

// Holds only if every asset of every location of the institution has storage, not just those of
// the current location. Empty lists count as stored.
bool isTourOnDevice()
{
    return std::ranges::all_of(currentLocation().institution.orderedLocations, [](const auto* location) {
        return std::ranges::all_of(location->assetIdentifiers, [](const auto& asset) { return asset->hasStorage(); });
    });
}

void openWebPage(const std::string& path)
{
    engine().ports.device->openUrl(core().config.deployment.webHost + path);
}

} // namespace

void Options2DUIView::materializeSelf()
{
    downloadSizeDisplay->text.clear();
    // There may be no bundle. The switch then works from the user's wish alone, and no progress is
    // observed.
    if (MediaBundle* bundle = core().mediaBundle.get()) {
        const auto showProgress = [this, bundle] { updateProgress(*bundle); };
        bundle->status.addObserver(bundleWatch, [this] { updateStatus(true); });
        bundle->totalBytes.addObserver(bundleWatch, showProgress);
        bundle->bytesProgress.initObserver(bundleWatch, showProgress);
    }
}

void Options2DUIView::dematerializeSelf()
{
    // Also drops the completion callback of a caching request still under way, since
    // setOfflineMode registers it with the same owner.
    bundleWatch.dropCallbacks();
}

void Options2DUIView::setVisibility(bool visible, Completion onComplete)
{
    if (visible == isVisible())
        return onComplete();
    if (visible) {
        post<ChangePanMode>(false);
        node().setActive(true);
        // Not animated, so the switch is already in its place while the panel fades in.
        updateStatus(false);
    }

    // Input is cut off or let in at once, before the fades, so a closing panel takes no more taps.
    content->blocksRaycasts = visible;
    fadeOverlay->node().get<HitArea>()->raycastTarget = visible;
    fadeTo(*fadeOverlay, visible ? overlayAlpha : 0, overlayFadeSeconds);
    // Only when the panel has faded is the node switched off and panning given back; onComplete
    // waits for this too.
    fadeTo(*content, visible ? 1 : 0, panelFadeSeconds).onComplete(*this, [this, visible, onComplete] {
        if (!visible) {
            node().setActive(false);
            post<ChangePanMode>(true);
        }
        onComplete();
    });
}

void Options2DUIView::updateStatus(bool animated)
{
    const MediaBundle* bundle = core().mediaBundle.get();
    Status status = bundle ? bundle->status.value() : Status::undefined;
    // A bundle reports nothing new while it is sizing the files that it has been asked for.
    if (bundle && wantsOfflineMode() && (status == Status::onlineOnly || status == Status::undefined))
        status = Status::inProgress;

    // While media are being removed the switch ignores input, as onPointerUp checks this flag.
    allowInteraction = status != Status::cleaning;
    switch (status) {
    case Status::undefined:
        // With no status to go by, the message depends on what is stored on the device, while the
        // switch shows the user's wish.
        description->text = isTourOnDevice() ? downloadedMessage : canDownloadMessage;
        return progressTurnOn(wantsOfflineMode(), false, animated);
    case Status::onlineOnly:
        description->text = canDownloadMessage;
        return progressTurnOn(false, false, animated);
    case Status::inProgress:
        description->text.clear();
        return progressTurnOn(true, true, animated);
    case Status::complete:
        description->text = downloadedMessage;
        return progressTurnOn(true, false, animated);
    case Status::cleaning:
        description->text = cancellingDownloadsMessage;
        return progressTurnOn(false, false, animated);
    }
}

void Options2DUIView::updateProgress(const MediaBundle& bundle)
{
    const float done = bundle.bytesProgress;
    // Whole megabytes of 1,000,000 bytes, rounded down. With 250,000,000 bytes and done at 0.5,
    // the texts read "50 %" and "Downloaded: 125 / 250 MB".
    const std::uint64_t megabytes = bundle.totalBytes / 1'000'000;
    // The cast rounds down, so 0.456 shows as 45 % and 100 % appears only when done reaches 1.
    progressDisplay->text = format("{0} %", int(done * 100));
    progressForeground->fillAmount = done;
    downloadSizeDisplay->text = format("Downloaded: {0} / {1} MB", std::uint64_t(float(megabytes) * done), megabytes);
}

void Options2DUIView::progressTurnOn(bool on, bool showProgress, bool animated)
{
    const float duration = animated ? Cadence::quicker : Cadence::instant;
    // A switch flipped back midway must not have two tweens moving its handle.
    killTweens(toggleHandle->node());
    anchorXTo(toggleHandle->node(), on ? -toggleOffPosition : toggleOffPosition, duration);
    toggleHandle->color = toggleBackground->color = on ? Theme::on : deactivatedColor;
    fadeTo(*progress, showProgress ? 1 : 0, duration);
    // Returns to the alpha of secondaryText instead of 1, so the text gets its intended tone back.
    fadeTo(*description, showProgress ? 0 : Theme::secondaryText.a, duration);
}

void Options2DUIView::onPointerUp(float travel)
{
    const bool isOn = wantsOfflineMode();
    const bool isTap = std::abs(travel) <= longestTap;
    // A tap flips the switch either way; a swipe counts only towards the other side. With the
    // switch off, a travel of 80 turns it on and -80 does nothing; a travel of exactly 50 is still
    // a tap.
    if (allowInteraction && (isTap || (travel > 0) != isOn))
        setOfflineMode(!isOn);
}

void Options2DUIView::setOfflineMode(bool on)
{
    // Both values are written before the request goes out, because updateStatus reads the stored
    // wish when the request completes.
    core().globalState.offlineEnabled = on;
    core().config.content.setUserWantsOfflineMode(on);
    compose<RequestMediaCaching>(on).onCompletion(bundleWatch, [this] { updateStatus(true); }).post();
}

void Options2DUIView::dismiss()
{
    // Only asks for the screen to close; the fade and the return of panning happen in
    // setVisibility.
    post<DismissUI>(UIType::options);
}

void Options2DUIView::onPrivacyClicked()
{
    openWebPage("/privacy-policy/");
}

void Options2DUIView::onAccessibilityClicked()
{
    const QKContent::Location& location = currentLocation();
    // The order matters: the institution's id comes first in the path, then the location's.
    openWebPage(format("/tour/ada/{0}/{1}?from=mobileapp", location.institution.id, location.id));
}

} // namespace Kesto::MVC
