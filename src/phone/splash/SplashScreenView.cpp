/*
 * Runs the splash from showing to hiding. The model's type picks the look: the logo fades in and
 * then follows the app state with its status line, while the cover pans behind a title that comes
 * and goes. Hiding the logo starts at once, but hiding the cover is a routine that waits for a
 * flag, which the cover's last fade sets. Turning the screen reloads the layout under either look
 * without undoing its texts or its scale.
 */
#include "phone/splash/SplashScreenView.h"

#include "content/MediaItem.h"
#include "core/Core.h"
#include "engine/tween/Tween.h"
#include "presentation/widgets/AssetPicture.h"
#include "presentation/widgets/LoadingRing.h"
#include "services/TextureManager.h"

namespace Kesto::MVC {

namespace {

constexpr float smallLogoScale = 0.8f;
constexpr float versionAlpha = 0.5f;
constexpr float panSeconds = 10;

/// Takes the layout of a snapshot, and keeps what the splash has written or animated since it was made.
template<typename Preset>
void turn(Preset& preset, bool isLandscape)
{
    auto& snapshot = isLandscape ? preset.landscape : preset.portrait;
    // The logo may be in the middle of growing or shrinking, and the scale kept in the snapshot
    // would make it jump.
    snapshot.localScale = preset->node().localScale;
    // Decided at compile time: text presets carry over their text and colour, pictures take the
    // other branch.
    if constexpr (requires { snapshot.text; }) {
        snapshot.text = preset->text;
        snapshot.color = preset->color;
        snapshot.load(*preset);
    } else {
        snapshot.init(*preset);
        snapshot.load(*preset);
        snapshot.sprite.reset();
    }
}

} // namespace

// States outside these four share the default text.
std::string SplashScreenView::statusString(AppState state)
{
    switch (state) {
    case AppState::networkRequired:
        return "Network Connection Required";
    case AppState::updatingContent:
        return "Checking for Content Update";
    case AppState::sizingMedia:
        return "Preparing for Download";
    case AppState::loadingEssentialAssets:
        return "Preloading Content";
    default:
        return "";
    }
}

std::vector<KestoPreset*> SplashScreenView::getKestoPresets()
{
    return {&pellmarkSplashRoot, &background, &logo, &statusMessage, &versionName, &coverImageSplashRoot,
        &coverImageComponent, &institutionTitle, &loadingIcon};
}

void SplashScreenView::materializeSelf()
{
    isScrollingAnimationFinished = false;
    core().globalState.orientation.initObserver(*this, [this](Orientation orientation) {
        // Any orientation but the two landscape ones gets the portrait layout.
        loadLayout(orientation == Orientation::landscapeLeft || orientation == Orientation::landscapeRight);
    });
    // Loaded last, so that in the editor this choice replaces the one made from the orientation.
    if (core().config.runtime.target == Configuration::Target::editor)
        loadLayout(!PresetGlobalValues::isPortrait());
}

void SplashScreenView::dematerializeSelf()
{
    core().globalState.orientation.removeObserver(*this);
}

// Both looks are laid out, whichever is showing. Their roots are left out, since they only switch
// a look on and off.
void SplashScreenView::loadLayout(bool isLandscape)
{
    for (ImagePreset* preset : {&background, &logo, &coverImageComponent, &loadingIcon})
        turn(*preset, isLandscape);
    for (RichTextPreset* preset : {&statusMessage, &versionName, &institutionTitle})
        turn(*preset, isLandscape);
}

void SplashScreenView::setVisibility(bool visible, Completion onComplete)
{
    // The completion runs even when there is nothing to do, so that a caller waiting for it can go
    // on.
    if (visible == isVisible() || !model)
        return onComplete();
    if (model->splashScreenType == SplashScreenType::pellmark)
        return visible ? showLogo(std::move(onComplete)) : hideLogo(std::move(onComplete));

    if (visible) {
        showCover();
        onComplete();
    } else {
        Kesto::startRoutine(*this, hideCover(std::move(onComplete)));
    }
}

void SplashScreenView::showLogo(Completion onComplete)
{
    node().setActive(true);
    pellmarkSplashRoot->setActive(true);
    // The last hiding may still be fading these.
    for (const Owner* faded : std::initializer_list<const Owner*>{&*background, logoGroup, &*versionName})
        killTweens(*faded);
    // hideLogo fades the background out, so it has to be made opaque again for the next showing.
    background->color.a = 1;
    versionName->text = model->versionString;
    core().globalState.appState.initObserver(
        showing, [this](AppState previous, AppState current) { handleAppStateChange(previous, current); });

    // An immediate splash starts at its end values and completes at once; otherwise all three
    // start transparent and the logo at 0.8 of its size.
    statusMessage->color.a = versionName->color.a = logoGroup->alpha = model->isImmediate ? 1 : 0;
    logo->node().localScale = Vec3(model->isImmediate ? 1 : smallLogoScale);
    if (model->isImmediate)
        return onComplete();

    fadeTo(*logoGroup, 1, Cadence::dramaQueen);
    fadeTo(*versionName, versionAlpha, Cadence::dramaQueen);
    // The status line waits for the logo to reach full size, and the end of its own fade is the
    // end of the showing.
    scaleTo(logo->node(), 1, Cadence::dramaQueen).onComplete(*this, [this, onComplete] {
        fadeTo(*statusMessage, 1, Cadence::normal).onComplete(onComplete);
    });
}

void SplashScreenView::hideLogo(Completion onComplete)
{
    // Dropped first, or a change of state could fade the status line back in during the hiding.
    showing.dropCallbacks();
    const auto finish = [this, onComplete] {
        node().setActive(false);
        onComplete();
    };
    if (model->isImmediate) {
        pellmarkSplashRoot->setActive(false);
        return finish();
    }

    fadeTo(*statusMessage, 0, Cadence::dramatic);
    fadeTo(*logoGroup, 0, Cadence::dramatic).delay(Cadence::normal);
    fadeTo(*versionName, 0, Cadence::dramatic).delay(Cadence::normal);
    fadeTo(*background, 0, Cadence::dramaQueen).delay(Cadence::normal);
    // The logo's shrinking decides the end: the node goes off two normal cadences after the call,
    // whether or not the other fades are over.
    scaleTo(logo->node(), smallLogoScale, Cadence::normal).delay(Cadence::normal).onComplete(*this, finish);
}

void SplashScreenView::handleAppStateChange(AppState previous, AppState current)
{
    const std::string message = statusString(current);
    // Equal states are a first report rather than a change, so the text is written without a fade.
    // A real change is shown only while its text still matches the present state's; one that has
    // been overtaken is skipped.
    if (previous == current) {
        statusMessage->text = message;
    } else if (message == statusString(core().globalState.appState)) {
        // The text is swapped while it is transparent, so the change itself is not seen.
        fadeTo(*statusMessage, 0, Cadence::quick).onComplete(showing, [this, message] {
            statusMessage->text = message;
            fadeTo(*statusMessage, 1, Cadence::quick);
        });
    }
}

void SplashScreenView::showCover()
{
    node().setActive(true);
    coverImageSplashRoot->setActive(true);
    coverImageCanvasGroup->alpha = 0;
    fadeTo(*coverImageCanvasGroup, 1, Cadence::glacial);
    loadCover();

    institutionTitle->text = model->institutionTitle;
    institutionTitle->color.a = 0;
    // Its delay and that of the fade-out in animateCoverImage both count from now: this one ends
    // after dramatic plus longer, the other begins after dramaQueen plus dramatic.
    fadeTo(*institutionTitle, 1, Cadence::longer).delay(Cadence::dramatic);
    animateCoverImage();
    ring->show();
}

void SplashScreenView::loadCover()
{
    const auto reveal = [this](const Ref<Texture>& texture) {
        coverPicture->show(texture);
        fadeTo(*coverPicture, 1, Cadence::quick);
    };
    coverPicture->color.a = 0;
    // The low quality comes first for an early picture, and only its arrival starts the better
    // one. The best asset is looked up now, in the capture, so the callback need not read the
    // model again.
    loadTexture(lowestAssetOf(model->coverImage), showing,
        [this, reveal, best = bestAssetOf(model->coverImage)](const Ref<Texture>& lowQuality) {
            reveal(lowQuality);
            loadTexture(best, showing, reveal);
        });
}

void SplashScreenView::animateCoverImage()
{
    Node& cover = coverPicture->node();
    // A quarter of the half width is an eighth of the whole. On a screen 1200 wide the picture is
    // 1600 wide, its left bound is -800 and the pan runs from 200 to -200, which is just the
    // overhang.
    const float end = 0.25f * cover.rect().bounds().min.x;
    cover.rect().anchoredPosition.x = -end;
    anchorXTo(cover, end, panSeconds).ease(Ease::linear);

    fadeTo(*institutionTitle, 0, Cadence::longer)
        .delay(Cadence::dramaQueen + Cadence::dramatic)
        .onComplete(*this, [this] {
            // The flag follows the title's fade and then the picture's, not the end of the pan, so
            // the splash may be hidden while the pan's tween is still running.
            fadeTo(*coverPicture, 0, Cadence::normal).onComplete(*this, [this] {
                isScrollingAnimationFinished = true;
            });
        });
}

Routine SplashScreenView::hideCover(Completion onComplete)
{
    // Goes straight on when the fades are already over; otherwise it looks again each frame.
    while (!isScrollingAnimationFinished)
        co_await nextFrame();
    const auto finish = [this, onComplete] {
        showing.dropCallbacks();
        // Stops a pan that still has time left before the picture is let go.
        killTweens(coverPicture->node());
        coverPicture->clear();
        coverImageSplashRoot->setActive(false);
        node().setActive(false);
        // Cleared for the next showing, which must wait for its own fades even if the view is not
        // materialized again.
        isScrollingAnimationFinished = false;
        onComplete();
    };
    ring->hide({*this, finish});
}

} // namespace Kesto::MVC
