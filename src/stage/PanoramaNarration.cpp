/*
 * Loads a stop's narration in the current language and starts it. loadStopAudio sets audioMedia at
 * once but the clip only when the load answers, so two routines look for the clip frame by frame.
 * audioLoad owns the load and audioStart the wait, so either can be dropped without the other.
 */
#include "bus/AudioMessages.h"
#include "content/SceneInfo.h"
#include "content/records/UserRecords.h"
#include "core/Core.h"
#include "engine/media/AudioClip.h"
#include "playback/KestoVideoPlayer.h"
#include "services/ContentService.h"
#include "stage/PanoramaController.h"

namespace Kesto::MVC {

using namespace Notify;

void PanoramaController::handleLanguageChange(LanguageName language)
{
    // The exchange returns the language recorded before, so the records are saved only when it
    // differs.
    if (std::exchange(model->stop.location.usageRecord->languageType, language) != language)
        UserRecords::instance().save();
    model->changeDescriptionTo(language);
    sceneInfo->setDescription(model->description);
    loadStopAudio();
    if (!isCurrent)
        return;

    // Ends a wait begun for the language before, or two changes in quick succession could start
    // the narration twice.
    audioStart.dropCallbacks();
    compose<FadeAllAudioOut>(Cadence::normal)
        .onCompletion(audioStart,
            [this] {
                if (audioMedia)
                    startRoutine(audioStart, playStopAudioOnceLoaded());
            })
        .append<StopAllAudio>()
        .post();
}

void PanoramaController::loadStopAudio()
{
    const LanguageName language = core().globalState.languageType;
    // The old load is dropped before the clip is cleared, so a late answer cannot bring back the
    // clip of the language before.
    audioLoad.dropCallbacks();
    stopAudioClip.reset();
    audioMedia = model->getStopAudio(language);
    if (!audioMedia)
        return;
    Services::ContentService::LoadAudioRequest::make(bestAssetOf(audioMedia))
        ->send(audioLoad, [this, language](const auto& request) {
            stopAudioClip = request.audioClip;
            if (stopAudioClip)
                stopAudioClip->name = format("{0}-{1}", model->stop.id, language);
        });
}

Routine PanoramaController::waitForStopAudio()
{
    do
        co_await nextFrame();
    while (!stopAudioClip);
    co_await seconds(1);
    playStopAudio();
    // It stays silent under a screen that has paused the sound.
    post<PauseAllAudio>();
}

Routine PanoramaController::playStopAudioOnceLoaded()
{
    do
        co_await nextFrame();
    while (!stopAudioClip);
    playStopAudio();
}

void PanoramaController::playStopAudio()
{
    // The player may belong to something other than this stop; while it plays, the narration is
    // not started over it.
    if (!currentPlayer || !currentPlayer->isPlaying())
        post<PlayNewAudio>(stopAudioClip, Vec3(0), audioMedia->loop);
}

} // namespace Kesto::MVC
