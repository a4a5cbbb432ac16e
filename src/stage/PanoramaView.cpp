/*
 * Keeps the right texture on a stop's sphere and holds back a scene change that would arrive
 * before it. Materializing starts the load, receiveMainTexture stores the result, and
 * setMainTexture puts it on the material, where a hotspot's panorama may take its place for a
 * time. The material is given only the texture, so the two handles here must be held for as long
 * as it shows.
 */
#include "stage/PanoramaView.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "presentation/Controller.h"
#include "services/TextureManager.h"

namespace Kesto::MVC {

using namespace Notify;

void PanoramaView::buildTemplate()
{
    backgroundRenderer = &MeshRenderer::addPanorama(node());
}

void PanoramaView::initSelf()
{
    node().setActive(false);
    addListener(&PanoramaView::handlePrepareForSceneChange);
    addListener(&PanoramaView::handleDimBackdrop);
}

void PanoramaView::materializeSelf()
{
    loadMainTexture();
    backgroundRenderer->material.setFloat("_Emission", 1);
}

void PanoramaView::dematerializeSelf()
{
    VLogger::debug(LogCategory::mvc, "Dematerializing pano: {0}", *controllerInterface);
    // The load goes first, so no late picture can fill the handle again. With the handle released,
    // setMainTexture then clears the sphere.
    mainTextureLoad.reset();
    mainTexture.release();
    setMainTexture();
    backgroundRenderer->material.setFloat("_Emission", 0);
    // It will not hear the end of a dimming.
    killTweens(*this);
    setBrightness(1);
    prepareNotification.release();
}

void PanoramaView::loadMainTexture()
{
    loadTexture(model->panoramaAsset(), mainTextureLoad.emplace(),
        [this](const Ref<Texture>& texture) { receiveMainTexture(texture); });
}

void PanoramaView::receiveMainTexture(const Ref<Texture>& texture)
{
    // Cleared after a failure too, so that handlePrepareForSceneChange can tell a failed load,
    // which it tries again, from one still on its way.
    mainTextureLoad.reset();
    mainTexture = texture;
    if (texture)
        VLogger::debug(LogCategory::mvc, "Pano ready: {0}", *controllerInterface);
    else if (model->panoramaAsset())
        VLogger::warning(LogCategory::mvc, "Pano failed to load: {0}", *controllerInterface);

    // A video or a hotspot's panorama may have come first.
    if (!backgroundRenderer->material.mainTexture)
        setMainTexture();
    if (prepareNotification) {
        VLogger::debug(LogCategory::mvc, "Pano unblocked scene change: {0}", *controllerInterface);
        prepareNotification.release();
    }
}

void PanoramaView::setMainTexture()
{
    // The material is switched before the hotspot's handle goes, or it would be left showing a
    // texture that has just been emptied.
    backgroundRenderer->material.mainTexture = mainTexture.value();
    hotspotTexture.release();
}

void PanoramaView::setHotspotTextureAsync(
    const std::shared_ptr<AssetIdentifier>& asset, const Owner& owner, std::function<void()> onComplete)
{
    loadTexture(asset, owner, [this, onComplete = std::move(onComplete)](const Ref<Texture>& texture) {
        hotspotTexture = texture;
        backgroundRenderer->material.mainTexture = (texture ? texture : mainTexture).value();
        onComplete();
    });
}

bool PanoramaView::handlePrepareForSceneChange(PrepareForSceneChange& note)
{
    if (note.toScene != controllerInterface || mainTexture)
        return true;
    // What failed while this stop was a neighbour may well load now.
    if (!mainTextureLoad)
        loadMainTexture();
    // A video stop may have no panorama to wait for, so the change goes ahead while any load runs
    // on.
    if (model->isVideo())
        return true;
    VLogger::debug(LogCategory::mvc, "Pano blocked scene change: {0}", *controllerInterface);
    // Held until receiveMainTexture lets it go, which it does for a failed load as well, so a
    // missing picture does not block the visitor for good.
    prepareNotification = {note, *this};
    return false;
}

void PanoramaView::handleDimBackdrop(DimBackdrop& note)
{
    killTweens(*this);
    // Reads the brightness back from the tint, so a new dimming starts where an interrupted one
    // stopped. A brightness of 0.4 is stored as grey 0.2, and 2 * 0.2 gives 0.4 again.
    const float brightness = 2 * backgroundRenderer->material.getColor("_Tint").r;
    tweenValue(*this, brightness, note.dim, note.duration, [this](float step) { setBrightness(step); });
}

void PanoramaView::setBrightness(float brightness)
{
    // Full brightness, 1, is a tint of 0.5; handleDimBackdrop doubles the red part to undo this,
    // so the two must change together.
    const float grey = brightness / 2;
    backgroundRenderer->material.setColor("_Tint", {grey, grey, grey, 1});
}

} // namespace Kesto::MVC
