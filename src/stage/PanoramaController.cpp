#include "stage/PanoramaController.h"

#include "bus/VideoMessages.h"
#include "content/SceneInfo.h"
#include "core/Core.h"
#include "engine/render/MeshRenderer.h"

namespace Kesto::MVC {

using namespace Notify;

std::string PanoramaController::toString() const
{
    return format("<PanoramaController [{0}] \"{1}\">", sceneInfo->index, model->title());
}

void PanoramaController::initSelf()
{
    addListener(&PanoramaController::handlePrepareForSceneChange);
    addListener(&PanoramaController::handleSceneDidChange);
    addListener<ExitLocation>(&PanoramaController::stopPresenting);
}

void PanoramaController::materializeSelf()
{
    loadStopAudio();
    sceneInfo->setDescription(model->description());
    core().globalState.languageType.addObserver(
        *this, [this](LanguageName language) { handleLanguageChange(language); });
}

void PanoramaController::dematerializeSelf()
{
    stopPresenting();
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
    if (note.toScene != this)
        return;
    isCurrent = true;
    post<SetRenderer>(RenderType::panoramic3D, view().backgroundRenderer);
    post<FadeCamera>(0.0f, Cadence::normal);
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

void PanoramaController::stopPresenting()
{
    isCurrent = false;
    audioStart.dropCallbacks();
}

} // namespace Kesto::MVC
