/*
 * Keeps one audio source per clip name and fades them as notes on the bus ask. Whether sound may
 * play hangs on a shared count of pause requests, to which this view adds one for a scene change
 * and one for each open screen that silences the scene. activeClip names the clip to bring back
 * once the count is zero again; pendingResume holds the delayed return, and fadingOut lists
 * sources that still play but are on their way to a pause.
 */
#include "playback/AudioView.h"

#include "bus/FlowMessages.h"
#include "core/Cadence.h"
#include "core/Core.h"
#include "engine/media/AudioSource.h"
#include "engine/tween/Tween.h"
#include "kernel/Collections.h"
#include "kernel/KestoException.h"

namespace Kesto::MVC {

using namespace Notify;

namespace {

Observable<int>& pauseRequests()
{
    return core().globalState.mainAudioPauseRequests;
}

bool isPauseRequested()
{
    return pauseRequests() > 0;
}

// Each request added must be taken back exactly once, or the sound stays off or comes back too
// early.
void addPauseRequests(int count)
{
    pauseRequests() = pauseRequests() + count;
}

bool pausesSceneAudio(UIType screen)
{
    using enum UIType;
    return Collections::exists(screen, actNow, socialShare, web2DOverlay, sceneNavigation, hotspot);
}

// Ends the fade under way first, so that two never pull at one volume. The new one starts from the
// volume reached so far, without a jump.
Tween fadeVolume(AudioSource& source, float volume, float duration)
{
    killTweens(source);
    return tween(source, source.volume, volume, duration);
}

} // namespace

void AudioView::initSelf()
{
    audioSourceHolder = &node().addChild("Audio Sources");

    addListener<PlayNewAudio>([this](PlayNewAudio& note) {
        // The source goes back to the sender in the note; without a clip the note is left as it
        // was.
        if (note.clip)
            note.audioSource = playNewAudio(note.clip, note.loop, note.position);
    });
    addListener<PlayActiveAudio>([this] { resumeAfter(Cadence::instant); });
    addListener<PlayAllAudio>(&AudioView::playAllAudio);
    addListener<PauseAllAudio>(&AudioView::pauseAllAudio);
    addListener<StopAllAudio>(&AudioView::stopAllAudio);
    addListener(&AudioView::handleFadeAllAudioIn);
    addListener(&AudioView::handleFadeAllAudioOut);
    addListener(&AudioView::handleVideoPlay);
    addListener<Pause>(&AudioView::handleVideoPause);
    addListener<PrepareForSceneChange>(&AudioView::handlePrepareForSceneChange);
    addListener<SceneDidChange>([this] { setChangingScene(false); });
    addListener<ExitLocation>(&AudioView::handleExitLocation);
    addListener(&AudioView::handleRequestUI);
    addListener(&AudioView::handleDismissUI);
}

// Sources are stopped first because only silent ones are removed. Then the view gives back its own
// requests: two open pausing screens take 2 off the count, and an unfinished scene change takes 1
// more.
void AudioView::dematerializeSelf()
{
    stopAllAudio();
    removeUnusedAudioSources();
    setChangingScene(false);
    addPauseRequests(-int(std::exchange(pausingScreens, {}).size()));
}

// A clip that already has a source keeps that source's position and loop setting. During a pause
// the source is made but not started; since activeClip is set, resumeAfter() can start it later.
AudioSource& AudioView::playNewAudio(const std::shared_ptr<AudioClip>& clip, bool loop, Vec3 position)
{
    activeClip = clip;
    AudioSource* source = sourceOf(*clip);
    if (!source) {
        Node& holder = audioSourceHolder->addChild(format("Clip: {0}", clip->name));
        holder.setWorldPosition(position);
        source = sources.emplace_back(&holder.add<AudioSource>());
        source->clip = clip;
        source->loop = loop;
        source->volume = 0;
    }
    if (!isPauseRequested())
        fadeIn(*source, Cadence::normal);
    return *source;
}

// Goes by name, so two clip objects of the same name share one source. Null when there is none.
AudioSource* AudioView::sourceOf(const AudioClip& clip) const
{
    return Collections::find(sources, [&](const AudioSource* source) { return source->clip->name == clip.name; });
}

void AudioView::playAllAudio()
{
    if (isPauseRequested())
        return;
    for (AudioSource* source : sources)
        fadeIn(*source, Cadence::normal);
}

void AudioView::pauseAllAudio()
{
    // The note alone pauses nothing: whoever posts it must have raised the count first, as
    // handleRequestUI() does.
    if (!isPauseRequested())
        return;
    for (AudioSource* source : sources)
        source->pause();
}

void AudioView::stopAllAudio()
{
    // What was stopped is over: it must not come back when a screen closes.
    activeClip.reset();
    // Emptied by hand, since the fades that would have removed their sources are ended below.
    fadingOut.clear();
    for (AudioSource* source : sources) {
        killTweens(*source);
        source->stop();
    }
}

void AudioView::handleFadeAllAudioIn(FadeAllAudioIn& note)
{
    if (isPauseRequested())
        return;
    for (AudioSource* source : sources)
        fadeIn(*source, note.duration);
}

// True means there is nothing to wait for. False means the note completes later, once its duration
// has passed.
bool AudioView::handleFadeAllAudioOut(FadeAllAudioOut& note)
{
    if (isPauseRequested() || sources.empty())
        return true;
    // A resume still waiting would otherwise fade the active clip back in during the fade out.
    pendingResume.dropCallbacks();
    for (AudioSource* source : sources)
        fadeOutAndPause(*source, note.duration);
    // Timed apart from the fades, which something else may cut short.
    note.delayedCompletion(*this, note.duration);
    return false;
}

void AudioView::handleVideoPlay(Play& note)
{
    if (!note.player)
        return;
    // The scene must not come back over the video through a resume that was asked for earlier.
    pendingResume.dropCallbacks();
    for (AudioSource* source : sources) {
        if (source->isPlaying())
            fadeOutAndPause(*source, Cadence::dramatic);
    }
}

void AudioView::handleVideoPause()
{
    if (isPauseRequested())
        return;
    for (AudioSource* source : sources) {
        if (!source->isPlaying())
            fadeVolume(*source, 1, Cadence::dramatic);
    }
}

void AudioView::handlePrepareForSceneChange()
{
    // The pause is requested before clearing, so sound asked for during the change is prepared but
    // not started.
    setChangingScene(true);
    clearSceneAudio();
}

void AudioView::handleExitLocation()
{
    // Leaving the location may cut a scene change short, and its pause must not outlive it.
    // Without a change under way this does nothing.
    setChangingScene(false);
    clearSceneAudio();
}

void AudioView::handleRequestUI(RequestUI& note)
{
    // The detail screen does the opposite of the pausing ones: opening it brings the scene's sound
    // back.
    if (note.type == UIType::sceneDetail) {
        isSceneDetailOpen = true;
        resumeAfter(Cadence::dramatic);
    }
    // A screen requested twice is counted once, because one dismissal takes only one request back.
    if (!pausesSceneAudio(note.type) || Collections::indexOf(pausingScreens, note.type))
        return;
    pausingScreens.push_back(note.type);
    addPauseRequests(1);
    // One was just added, so a count still not above zero means that more requests were taken back
    // elsewhere than were made.
    if (!isPauseRequested())
        throw KestoException("Pause Audio Request Count was Negative.");
    pauseAllAudio();
}

void AudioView::handleDismissUI(DismissUI& note)
{
    // Only a screen that was counted gives a request back. The detail screen resumes the sound if
    // it was open; any other dismissal is ignored.
    if (std::erase(pausingScreens, note.type) > 0)
        addPauseRequests(-1);
    else if (note.type != UIType::sceneDetail || !std::exchange(isSceneDetailOpen, false))
        return;
    resumeAfter(Cadence::dramatic);
}

// With two pausing screens open, closing one leaves the count at 1 and nothing resumes; closing
// the second does it.
void AudioView::resumeAfter(float delay)
{
    if (activeClip && !isPauseRequested())
        Kesto::startRoutine(pendingResume, playActiveAudio(delay));
}

Routine AudioView::playActiveAudio(float delay)
{
    co_await seconds(delay);
    // Asked again after the delay, in which a pause may have begun or the clip been stopped or
    // replaced.
    AudioSource* source = activeClip && !isPauseRequested() ? sourceOf(*activeClip) : nullptr;
    // A source that is fading out still counts as playing, yet it must be turned around. One that
    // simply plays is left alone.
    if (source && (!source->isPlaying() || Collections::indexOf(fadingOut, source)))
        fadeIn(*source, Cadence::normal);
}

void AudioView::fadeIn(AudioSource& source, float duration)
{
    // Taken off the list first, so the source no longer counts as one about to pause.
    std::erase(fadingOut, &source);
    fadeVolume(source, 1, duration);
    source.play();
}

// The pause waits for silence, so the sound is not cut off. A source faded out twice is listed
// twice, and the erase removes both entries.
void AudioView::fadeOutAndPause(AudioSource& source, float duration)
{
    fadingOut.push_back(&source);
    fadeVolume(source, 0, duration).onComplete(*this, [this, &source] {
        std::erase(fadingOut, &source);
        source.pause();
    });
}

void AudioView::clearSceneAudio()
{
    activeClip.reset();
    pendingResume.dropCallbacks();
    // The removal waits for the stop to complete, since a source that still plays would be kept.
    compose<StopAllAudio>().onCompletion(*this, &AudioView::removeUnusedAudioSources).post();
}

void AudioView::removeUnusedAudioSources()
{
    std::erase_if(sources, [](AudioSource* source) {
        if (!source->isPlaying())
            source->node().destroy();
        return !source->isPlaying();
    });
}

// Counts only real changes: two preparations in a row followed by one arrival add 1, 0 and -1.
void AudioView::setChangingScene(bool changing)
{
    // A change that takes the place of an abandoned one takes over its pause.
    if (std::exchange(isChangingScene, changing) != changing)
        addPauseRequests(changing ? 1 : -1);
}

} // namespace Kesto::MVC
