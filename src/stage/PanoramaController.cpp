#include "stage/PanoramaController.h"

#include "content/SceneInfo.h"
#include "core/Core.h"
#include "elements/ElementParents.h"
#include "elements/hotspot/HotspotModel.h"
#include "engine/Log.h"
#include "engine/render/MeshRenderer.h"

namespace Kesto::MVC {

using namespace Notify;

std::string PanoramaController::toString() const
{
    return format("<PanoramaController [{0}] \"{1}\">", sceneInfo->index, model->title());
}

void PanoramaController::initSelf()
{
    load<HotspotParentController>(std::make_shared<HotspotParentModel>(model->stop.hotspotParent));
    load<PositionalMediaParentController>(
        std::make_shared<PositionalMediaParentModel>(model->stop.positionalMediaParent));
    load<TriggerParentController>(std::make_shared<TriggerParentModel>(model->stop.hotspotParent));
    addListener(&PanoramaController::handlePrepareForSceneChange);
    addListener(&PanoramaController::handleSceneDidChange);
    addListener(&PanoramaController::handleVideoStateChanged);
    addListener(&PanoramaController::handleRequestUI);
    addListener(&PanoramaController::handleDismissUI);
    addListener<ExitLocation>(&PanoramaController::stopPresenting);
    // The end of the last pause of the sound does not choose the narration again. It is chosen for the language in
    // force whenever the stop is loaded and whenever the language changes, so choosing it again for that language would
    // change nothing; choosing it for the language of the last change seen, which is none until the visitor picks one,
    // would silence every stop whose clip arrives after the scene change has given back its pause.
}

void PanoramaController::materializeSelf()
{
    loadStopAudio();
    requestPlayers();
    // A stop that was not loaded at the last change of language would otherwise show the text of the language before
    // it. Its text is chosen as that change would have chosen it, and kept, so that a stop shows one text in one
    // language all through a visit.
    if (const LanguageName language = core().globalState.languageType; model->descriptionLanguage != language)
        model->changeDescriptionTo(language);
    sceneInfo->setDescription(model->description);
    core().globalState.languageType.addObserver(
        *this, [this](LanguageName language) { handleLanguageChange(language); });
}

void PanoramaController::dematerializeSelf()
{
    stopPresenting();
    freePlayers();
    audioLoad.dropCallbacks();
    stopAudioClip.reset();
    core().globalState.languageType.removeObserver(*this);
}

void PanoramaController::handlePrepareForSceneChange(PrepareForSceneChange& note)
{
    if (note.fromScene == this)
        stopPresenting();
}

void PanoramaController::handleSceneDidChange(SceneDidChange& note)
{
    if (note.toScene != this) {
        // A hotspot's panorama may have been up when the visitor left.
        if (note.fromScene == this)
            view().setMainTexture();
        return;
    }
    isCurrent = true;
    post<SetRenderer>(RenderType::panoramic3D, view().backgroundRenderer);
    if (const auto& video = introVideoPlayer ? introVideoPlayer : mainVideoPlayer)
        return playVideo(*video);
    uncoverView();
    presentMainContent();
}

void PanoramaController::presentMainContent()
{
    view().setMainTexture();
    audioStart.dropCallbacks();
    if (audioMedia)
        startRoutine(audioStart, waitForStopAudio());
    post<MainContentPresented>();
}

void PanoramaController::uncoverView()
{
    post<FadeCamera>(0.0f, Cadence::normal);
}

void PanoramaController::stopPresenting()
{
    isCurrent = false;
    isHotspotPanoActive = false;
    audioStart.dropCallbacks();
    panoramaSwap.dropCallbacks();
}

void PanoramaController::handleRequestUI(RequestUI& note)
{
    if (note.type != UIType::hotspot || !isCurrent || isHotspotPanoActive)
        return;
    const auto* hotspot = dynamic_cast<HotspotModel*>(note.model.get());
    if (!hotspot || hotspot->mediaType != QKContent::MediaType::panorama)
        return;
    isHotspotPanoActive = true;
    swapPanorama([this, asset = hotspot->panoramaAssetIdentifier] {
        view().setHotspotTextureAsync(asset, panoramaSwap, uncoverView);
    });
}

void PanoramaController::handleDismissUI(DismissUI& note)
{
    if (note.type != UIType::hotspot || !std::exchange(isHotspotPanoActive, false))
        return;
    swapPanorama([this] {
        presentMainContent();
        uncoverView();
    });
    writeLog("Texture Dismiss Being Called");
}

void PanoramaController::swapPanorama(std::function<void()> swap)
{
    panoramaSwap.dropCallbacks();
    compose<FadeCamera>(1.0f, Cadence::normal).onCompletion(panoramaSwap, std::move(swap)).post();
}

} // namespace Kesto::MVC
