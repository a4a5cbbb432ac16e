/*
 * Builds the plane that carries a photo or a film, gives it a collider, and puts its picture on
 * it. The geometry is made at initialization, while pictures come and go as the element
 * materializes and dematerializes. A single-point plane is a standard mesh scaled to fit its
 * picture; one from four corners has its shape in the mesh and is not rescaled. While a picture is
 * loading, a change to the plane's scene is held, and the arrival or failure of the picture ends
 * both the load and the hold.
 */
#include "elements/positional/PositionalMediaView.h"

#include "core/Core.h"
#include "elements/InteractiveElementController.h"
#include "elements/positional/MediaPositionHelper.h"
#include "elements/positional/PlaneControls.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "input/triggers/KestoEventTrigger.h"
#include "kernel/Format.h"
#include "playback/VideoAssetModel.h"
#include "presentation/widgets/AssetPicture.h"
#include "services/TextureManager.h"

namespace Kesto::MVC {

using namespace Notify;

namespace {

constexpr float singlePointDistance = 20;
constexpr float sphereColliderMultiplier = 1.1f;
/// What a single-point plane is sized for until it has a picture.
const Vec2 placeholderPixels(1280, 720);

} // namespace

void PositionalMediaView::buildTemplate()
{
    mediaPlane = &node().addChild("Plane");
    mediaRenderer = &mediaPlane->add<MeshRenderer>(nullptr, Material("MaskedPlane"), DrawOrder{Depth::media});
    mediaRenderer->material.setFloat("_Emission", 1);
    mediaRenderer->material.setColor("_Placeholder", Theme::placeholder);
    mediaPlaneTrigger = &mediaPlane->add<KestoEventTrigger>();
    controls = &PlaneControls::build(node());
}

void PositionalMediaView::initSelf()
{
    node().name = format("Positional Media {0}", model->id);
    mediaRenderer->material.setFloat("_UseMask", model->fadeEdges ? 0.5f : 0);
    generateMediaPlane();
    setControlIcon(VideoState::undefined);
    addListener(&PositionalMediaView::handlePrepareForSceneChange);
    if (model->isVideoType()) {
        model->videoAssetModel->percentComplete.addObserver(
            *this, [this](float share) { controls->progressBar->fillAmount = share; });
    }
}

void PositionalMediaView::materializeSelf()
{
    if (model->photoAssetIdentifier) {
        // The delivery is tied to the owner made here, so resetting `photoLoad` also gives up a
        // picture still on its way.
        loadTexture(model->photoAssetIdentifier, photoLoad.emplace(),
            [this](const Ref<Texture>& texture) { setPhotoTexture(texture); });
    }
    if (model->isVideoType())
        core().globalState.headOrientationHF.addObserver(*this, [this] { controls->updateControlSize(); });
}

void PositionalMediaView::dematerializeSelf()
{
    core().globalState.headOrientationHF.removeObserver(*this);
    // The empty texture ends a running load and frees a scene change held for it. It does not
    // touch the material, which is why the next line clears that.
    setPhotoTexture({});
    mediaRenderer->material.mainTexture.reset();
    // It will hear neither the dismissal of a screen nor the last report of its player.
    setCovered(false);
    setControlIcon(VideoState::undefined);
}

void PositionalMediaView::generateMediaPlane()
{
    if (!model->isSinglePoint()) {
        // `first<4>` needs at least four corners, which `canShow` ensures for an item that has
        // more than one point. The mesh carries the placement, so the plane's node is not moved.
        mediaRenderer->mesh =
            MediaPositionHelper::generateMultiplePointMesh(std::span(model->cornerVertices).first<4>(), model->rank);
        // Planes are drawn whole, and the middle of a wide one is nearer than its rank puts its corners.
        mediaRenderer->order.sortingOrder = model->rank;
        controls->setVideoControlPosition(mediaRenderer->mesh->bounds().center());
        model->worldCoordinates = addCollider();
        return;
    }

    Vec3 point = MediaPositionHelper::getSinglePointPosition(model->cornerVertices.front());
    // A point at the origin has no direction, and its length of zero would be the divisor below.
    // It is replaced by one straight along z.
    if (normalized(point) == Vec3(0))
        point = {0, 0, singlePointDistance};
    // A point 5 away gives 20 / 5 = 4: the plane moves out to 20 and its scale is multiplied by 4.
    // This must be set before `scaleToPicture` uses it.
    singlePointScaler = singlePointDistance / glm::length(point);
    mediaRenderer->mesh = MediaPositionHelper::generateSinglePointMesh();
    mediaPlane->localPosition = point * singlePointScaler;
    // Turns the plane's z axis back towards the origin.
    mediaPlane->localRotation = lookRotation(-point);
    scaleToPicture(placeholderPixels);
    controls->setVideoControlPosition(mediaPlane->localPosition);
    addCollider();
    // The answer of `addCollider` is in the plane's own space, and this node has been moved,
    // turned and scaled, so its world position is taken instead.
    model->worldCoordinates = mediaPlane->worldPosition();
}

/// Returns the middle of the plane, or of an action zone's sphere, in the plane's space.
Vec3 PositionalMediaView::addCollider()
{
    const Bounds& bounds = mediaRenderer->mesh->bounds();
    const Vec3 middle = bounds.center();
    if (!model->fadeEdges) {
        mediaCollider = &mediaPlane->add<MeshCollider>(mediaRenderer->mesh);
        return middle;
    }
    const float radius = std::max(bounds.size().y / 2, glm::distance(middle, {bounds.max.x, middle.y, bounds.max.z}));
    // Moved outwards by its radius, the sphere would just touch the plane's middle; the multiplier
    // brings it slightly in front. With the middle 10 away and a radius of 4, the centre lies at
    // 14 and the collider reaches in to 14 - 4.4 = 9.6.
    const Vec3 center = middle + normalized(middle) * radius;
    mediaCollider = &mediaPlane->add<SphereCollider>(radius * sphereColliderMultiplier, center);
    return center;
}

void PositionalMediaView::scaleToPicture(Vec2 pixels)
{
    if (model->isSinglePoint())
        mediaPlane->localScale = MediaPositionHelper::getSinglePointScale(pixels) * singlePointScaler;
}

void PositionalMediaView::setPhotoTexture(const Ref<Texture>& texture)
{
    photoLoad.reset();
    photoTexture = isUsable(texture) ? texture : Ref<Texture>();
    showCover();
    // Released after the picture is on the material, and after a failed load too, or the scene
    // change would go on waiting.
    prepareForSceneChangeNotification.release();
}

void PositionalMediaView::showCover()
{
    // Without a cover the material keeps what it shows.
    if (!photoTexture)
        return;
    const auto texture = photoTexture.value();
    scaleToPicture({texture->width(), texture->height()});
    mediaRenderer->material.mainTexture = texture;
}

bool PositionalMediaView::handlePrepareForSceneChange(PrepareForSceneChange& note)
{
    // Nothing to wait for: no picture is on its way, or the change leads to another stop.
    if (!photoLoad || !static_cast<IInteractiveElementController&>(*controllerInterface).belongsTo(note.toScene))
        return true;
    prepareForSceneChangeNotification = {note, *this};
    return false;
}

KestoEventTrigger& PositionalMediaView::videoControlTrigger() const
{
    return *controls->videoControlTrigger;
}

void PositionalMediaView::setControlIcon(VideoState videoState)
{
    if (!model->isVideoType())
        return;
    showVideoControls(videoState);
    controls->setControlIcon(videoState);
}

void PositionalMediaView::showVideoControls(VideoState videoState)
{
    // The controls ask this once they have faded in. `isPlaying` is read at that moment, but
    // `videoState` is the one from this call, so the icon for buffering stays up until a later
    // state replaces it.
    if (!blockInteraction && model->isVideoType() && !model->customVideoUI)
        controls->show([this, videoState] { return model->isPlaying() && videoState != VideoState::buffering; });
}

void PositionalMediaView::dim(float brightness, float duration)
{
    Material& material = mediaRenderer->material;
    // A new dimming takes over from the brightness reached so far: one from 1 to 0.4 that is cut
    // off at 0.7 goes on from 0.7.
    killTweens(*mediaRenderer);
    tweenValue(*mediaRenderer, material.getFloat("_Emission"), brightness, duration,
        [&material](float step) { material.setFloat("_Emission", step); });
}

void PositionalMediaView::setCovered(bool isCovered)
{
    // Set before `showVideoControls` runs, which tests it and would otherwise show nothing. The
    // next line needs the collider that `generateMediaPlane` makes.
    blockInteraction = isCovered;
    mediaCollider->setEnabled(!isCovered);
    if (isCovered)
        controls->hide();
    else
        showVideoControls();
}

void PositionalMediaView::onDefaultState(State previous)
{
    node().setActive(true);
    // Coming back from hiding lifts the block set when the plane was sent away. From other states,
    // a plane with a player restores the reticle that hovering or playing may have hidden.
    if (previous == State::hide)
        blockInteraction = false;
    else if (model->videoPlayer)
        post<SetReticleState>(ReticleState::normal);
}

void PositionalMediaView::onHoverState(State)
{
    if (model->isPlaying())
        post<SetReticleState>(ReticleState::hidden);
    // In VR the gaze alone brings up the icons; in other modes it takes a click on the plane.
    if (core().globalState.viewMode.value() == ViewMode::vr)
        showVideoControls();
}

void PositionalMediaView::onHideState(State)
{
    node().setActive(false);
}

} // namespace Kesto::MVC
