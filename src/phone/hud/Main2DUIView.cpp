/*
 * Runs the heads-up display over a scene: it fills in the scene's title and buttons, slides the
 * controls in and out, and pulses a ring on the info button while audio plays. Taps on the
 * background, quick pans and setVisibility all meet in show, which decides whether a change is
 * allowed before doShow animates it. Scene changes, view mode changes and taps leave time stamps
 * and flags that these decisions read. The counter follows its own flag and joins a slide-in only
 * when that flag is set.
 */
#include "phone/hud/Main2DUIView.h"

#include "bus/AudioMessages.h"
#include "bus/FlowMessages.h"
#include "bus/InputMessages.h"
#include "bus/TrackingMessages.h"
#include "content/CollectionDataSource.h"
#include "content/Institution.h"
#include "content/SceneInfo.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/media/AudioSource.h"
#include "engine/tween/Tween.h"
#include "kernel/Unicode.h"

#include <algorithm>

namespace Kesto::MVC {

using namespace Notify;

namespace {

constexpr float slideSeconds = Cadence::quick + Cadence::quicker;
constexpr float singleLineCounterPos = 110;
constexpr float doubleLineCounterPos = 165;
constexpr std::size_t longestSingleLine = 15;
/// Whole degrees from one frame to the next: a pan that clears the view, and what a small step across north reads as.
constexpr int quickPan = 2;
constexpr int stepAcrossNorth = 359;

double secondsSince(double time)
{
    return engine().time.now - time;
}

bool isInPhoneMode()
{
    return core().globalState.viewMode == ViewMode::phone;
}

} // namespace

// A title of up to 15 code points or two words goes whole onto the second line, after a leading
// break. Otherwise the first half of the words, rounded down, goes above: "The Old Harbour
// Lighthouse" has 26 characters and four words, so the break lands at index 8, after "The Old ".
TitleLayout::TitleLayout(const std::string& title)
    : text(title + ' ')
{
    // The space appended to the text closes the last word, so with single spaces between words
    // this count equals the number of words.
    const auto wordCount = std::ranges::count(text, ' ');
    isSingleLine = Helpers::toCodePoints(title).size() <= longestSingleLine || wordCount <= 2;
    std::size_t lineEnd = 0;
    for (auto words = isSingleLine ? 0 : wordCount / 2; words > 0; --words)
        lineEnd = text.find(' ', lineEnd) + 1;
    text.insert(lineEnd, "\n");
}

void Main2DUIView::Sliding::slide(bool in) const
{
    // A slide may be reversed midway. Dropping the running tween lets the new one start from where
    // the piece is, without both pulling at it.
    killTweens(*node);
    moveTo(*node, in ? Vec3(0) : Vec3(hiddenOffset, 0), slideSeconds).ease(Ease::inOutBack).delay(delay);
}

void Main2DUIView::Sliding::hideAtOnce() const
{
    killTweens(*node);
    node->localPosition = Vec3(hiddenOffset, 0);
}

void Main2DUIView::initSelf()
{
    addListener<ChangeViewMode>([this] { lastViewModeChange = engine().time.now; });
    addListener<ChangePanMode>([this](ChangePanMode& note) { isPanning = note.isPanning; });
    addListener<SceneWillChange>([this] {
        // Blocks hiding until SceneDidChange. The time stamp taken with it makes show refuse for
        // Cadence::dramaQueen from the start of the change, even if the scene arrives sooner.
        canHideUI = false;
        lastSceneChangeTime = engine().time.now;
    });
    addListener<SceneDidChange>(&Main2DUIView::handleSceneDidChange);
    addListener<BackgroundHit>(&Main2DUIView::handleBackgroundHit);
    addListener<PlayNewAudio>([this](PlayNewAudio& note) {
        // Must be stored first, because the pulse started by handleAudioStarted is given this
        // source.
        currentAudioSource = note.audioSource;
        handleAudioStarted();
    });
    addListener<PlayAllAudio>(&Main2DUIView::handleAudioStarted);
    addListener(&Main2DUIView::handleDismissUI);
    core().globalState.headOrientationHF.addObserver(
        *this, [this](Vec3 previous, Vec3 current) { handleHeadOrientationHF(previous, current); });
}

void Main2DUIView::materializeSelf()
{
    // Comes first: setTitle and backCanBeEnabled read the currentSceneInfo that it sets. A current
    // scene must exist by now.
    setInfo();
    setTitle();
    interactionsCounter.hideAtOnce();
    callToActions.show(*model, registrationWatch);
    backButton->setActive(backCanBeEnabled());
}

void Main2DUIView::dematerializeSelf()
{
    isShowingInteractionCounter = false;
    currentSceneInfo.reset();
    currentAudioSource = nullptr;
    canHideUI = true;
    isPanning = true;
    infoPulseRoutine.stop();
    registrationWatch.dropCallbacks();
}

void Main2DUIView::setInfo()
{
    currentSceneInfo = core().globalState.currentScene;
    const QKContent::Stop& stop = currentSceneInfo->stop;
    nextButton->setActive(currentSceneInfo->hasNext());
    mapButton->setActive(!stop.location.tours.empty() && stop.location.tours.front().enabled);
    infoButtonGroup->setActive(stop.supplementalMediaDataSource().count() > 0);
    titleArrow->setActive(currentSceneInfo->totalScenes > 1);
}

void Main2DUIView::setTitle()
{
    const TitleLayout title(currentSceneInfo->title);
    stopTitle->text = title.text;
    interactionsCounter.node->rect().anchoredPosition.y =
        title.isSingleLine ? singleLineCounterPos : doubleLineCounterPos;
}

bool Main2DUIView::backCanBeEnabled() const
{
    // The back button is left out only in a standalone deployment whose institution has exactly
    // one location.
    return !core().config.deployment.isStandalone()
        || currentSceneInfo->stop.location.institution.orderedLocations.size() != 1;
}

void Main2DUIView::setVisibility(bool visible, Completion onComplete)
{
    if (visible != isVisible()) {
        // The node has to be active before show, since setInfoIconPulse starts no routine on an
        // inactive one. When hiding, the node goes inactive without waiting for the slide, and
        // onComplete runs right away in both cases.
        node().setActive(true);
        show(visible);
        node().setActive(visible);
    }
    onComplete();
}

void Main2DUIView::show(bool in)
{
    // Restricts hiding only; showing is allowed at any time. A refused hide is dropped, not put
    // off until later.
    const bool mayHide = canHideUI && secondsSince(lastSceneChangeTime) >= Cadence::dramaQueen;
    if (in == showing || (!in && !mayHide))
        return;
    doShow(in);
    showing = in;
}

void Main2DUIView::doShow(bool in)
{
    // Stays set when a slide-in interrupts a slide-out, until the fade below completes, so that a
    // pan cannot send the pieces away again in between.
    isAnimatingOut = isAnimatingOut || !in;
    for (const Sliding& piece : slidingPieces)
        piece.slide(in);
    // Going out, the counter always leaves with the rest; coming in, it joins only if it has been
    // asked for.
    if (!in || isShowingInteractionCounter)
        interactionsCounter.slide(in);
    fadeTo(*gradients, in ? 1 : 0, slideSeconds).onComplete(*this, [this] { isAnimatingOut = false; });
    setInfoIconPulse(in);
}

void Main2DUIView::setInteractionsCounter(bool state)
{
    // The exchange stores the request even when nothing moves: a counter asked for while the
    // display is out comes in with the next doShow.
    if (std::exchange(isShowingInteractionCounter, state) == state || (state && !showing))
        return;
    interactionsCounter.slide(state);
    if (state)
        post<TrackUIInteraction>(TrackUIType::elementCounter, TrackedState::inView);
}

void Main2DUIView::updateInteractionsButton(std::string text)
{
    interactionsCount->text = std::move(text);
}

void Main2DUIView::blockPanningWhileHeld(Selectable& control)
{
    // This view hears the message too: while a control is held isPanning is false, and
    // handleBackgroundHit ignores taps.
    control.pressedChanged.connect(*this, [](bool pressed) { post<ChangePanMode>(!pressed); });
}

void Main2DUIView::handleBackgroundHit()
{
    if (!isPanning || !isVisible() || !isInPhoneMode()
        || secondsSince(std::max(lastViewModeChange, lastBackgroundHit)) < Cadence::normal)
        return;
    lastBackgroundHit = engine().time.now;
    show(!showing);
}

void Main2DUIView::handleHeadOrientationHF(Vec3 previous, Vec3 current)
{
    if (!showing || !isInPhoneMode() || secondsSince(lastBackgroundHit) < Cadence::dramaQueen)
        return;
    // Angles jump at north: a step from 359.8 to 0.3 degrees measures 359.5, which truncates to
    // 359 and is ignored. A change of 1.9 truncates to 1 and is too small, while 2.0 hides the
    // display.
    const float degrees = std::trunc(glm::distance(previous, current));
    if (degrees >= quickPan && degrees != stepAcrossNorth && isVisible() && !isAnimatingOut)
        show(false);
}

void Main2DUIView::handleSceneDidChange()
{
    setInfo();
    setTitle();
    canHideUI = true;
    if (isVisible())
        setInfoIconPulse(true);
}

void Main2DUIView::handleDismissUI(DismissUI& note)
{
    if (note.type == UIType::options)
        delayedCall(*this, Cadence::quick, [this] { canHideUI = true; });
}

void Main2DUIView::handleAudioStarted()
{
    // Pause requests are counted, so the pulse waits until none is left.
    if (isVisible() && core().globalState.mainAudioPauseRequests <= 0)
        setInfoIconPulse(true);
}

void Main2DUIView::setInfoIconPulse(bool active)
{
    infoPulseRoutine.stop();
    if (!active)
        fadePulseRing();
    else if (node().isActiveInHierarchy())
        infoPulseRoutine = startRoutine(pulseInfoIcon(currentAudioSource));
}

// The source is taken by value, so the routine keeps watching the one it started with when
// currentAudioSource changes. Playback is checked only between pulses, so a pulse under way runs
// its full Cadence::dramatic. With no source, the ring just fades.
Routine Main2DUIView::pulseInfoIcon(Handle<AudioSource> source)
{
    Image& ring = *infoButtonPulseRing;
    while (source && source->isPlaying()) {
        stopRingTweens();
        ring.node().localScale = Vec3(0.85f);
        ring.color.a = 1;
        scaleTo(ring.node(), 1.5f, Cadence::dramatic);
        fadeTo(ring, 0, Cadence::dramatic);
        co_await seconds(Cadence::dramatic);
    }
    fadePulseRing();
}

void Main2DUIView::fadePulseRing()
{
    stopRingTweens();
    fadeTo(*infoButtonPulseRing, 0, Cadence::quick);
}

void Main2DUIView::stopRingTweens()
{
    // The fade runs on the image and the scaling on its node, so each needs its own call.
    killTweens(*infoButtonPulseRing);
    killTweens(infoButtonPulseRing->node());
}

} // namespace Kesto::MVC
