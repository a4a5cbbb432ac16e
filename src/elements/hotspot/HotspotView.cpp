/*
 * Plays a hotspot's states in the scene through a collider for the gaze, an icon and a preview
 * card. `buildTemplate` makes the parts that need no model, and `initSelf` fits them to one. While
 * materialized, each change of the head's orientation runs `updateHotspotFocus`, which aligns the
 * root with the screen and passes the offset from the gaze to the icon at rest, or to the preview
 * on hover.
 */
#include "elements/hotspot/HotspotView.h"

#include "core/Core.h"
#include "elements/ElementLooks.h"
#include "elements/hotspot/HotspotIcon.h"
#include "elements/hotspot/HotspotPreview.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "kernel/Format.h"

namespace Kesto::MVC {

namespace {

constexpr float distanceFromViewer = 4;
/// Of the view's node, and so of the collider: the gaze finds a hotspot within 5 degrees, and keeps it within 13.
constexpr float colliderScale = 2;
constexpr float restingRadius = 0.16f;
constexpr float previewRadius = 0.6f;
/// The larger sphere lies behind the other hotspots, so that the gaze still finds a close neighbour.
constexpr float previewDepth = 0.7f;
/// A preview lies over every element but its own icon.
constexpr int previewOrder = 1;

Icon iconOf(const HotspotModel& model)
{
    // The same precedence as the model's `mediaType`; text and audio both get the info sign.
    if (model.video)
        return Icon::video;
    if (model.photo)
        return Icon::photo;
    return model.panorama ? Icon::panorama : Icon::info;
}

} // namespace

void HotspotView::buildTemplate()
{
    node().localScale = Vec3(colliderScale);
    sphereCollider = &node().add<SphereCollider>(restingRadius);

    rootTransform = &node().addChild("Root");
    // Nothing shows until one of the icon's sequences grows the root to `rootScale`.
    rootTransform->localScale = Vec3(0);
    // Divides out both scales above the canvases, 2 and 2.5, so that they come out at 4 times
    // `canvasUnit` once the root is grown.
    constexpr float unit = canvasUnit * distanceFromViewer / (colliderScale * HotspotIcon::rootScale);
    hoverCanvasGroup = &worldCanvas(*rootTransform, "Hover", unit, previewOrder).add<CanvasGroup>();
    icon = &HotspotIcon::build(*rootTransform, *hoverCanvasGroup, unit);
}

void HotspotView::initSelf()
{
    node().name = format("Hotspot {0}", model->id);
    placeFacingViewer(node(), model->coordinates);
    // Can be read only after the node is placed.
    model->worldCoordinates = node().worldPosition();
    icon->setIcon(iconOf(*model));
    if (model->mediaType != QKContent::MediaType::audio)
        preview = &HotspotPreview::build(hoverCanvasGroup->node(), *model);
}

void HotspotView::materializeSelf()
{
    core().globalState.headOrientationHF.addObserver(*this, [this] { updateHotspotFocus(); });
    if (preview)
        preview->loadPicture();
}

void HotspotView::dematerializeSelf()
{
    core().globalState.headOrientationHF.removeObserver(*this);
    if (preview)
        preview->releasePicture();
}

KestoEventTrigger& HotspotView::iconTrigger() const
{
    return *icon->eventTrigger;
}

KestoEventTrigger* HotspotView::previewTrigger() const
{
    return preview ? preview->clickTrigger : nullptr;
}

void HotspotView::onEnable()
{
    // Catches up on a rest state entered while the view was not live. The model may not be set
    // yet.
    if (model && model->state.value() == State::atRest)
        playRest();
}

void HotspotView::onDefaultState(State)
{
    setHoverPreviewState(false);
    if (isLive())
        playRest();
    else
        node().setActive(true);
}

void HotspotView::onPanState(State)
{
    setHoverPreviewState(false);
    icon->playPan();
}

void HotspotView::onHoverState(State)
{
    icon->playHover();
    setHoverPreviewState(true);
    // Puts the opened card in its place now, not at the next movement of the head.
    updateHotspotFocus();
}

void HotspotView::onHideState(State)
{
    setHoverPreviewState(false);
    // The state may have changed by the time the icon is gone, so it is asked again before the
    // node is switched off.
    if (isLive())
        icon->playHide({*this, [this] { node().setActive(model->state.value() != State::hide); }});
    else
        node().setActive(false);
}

void HotspotView::onPointerDown()
{
    icon->playPress();
}

void HotspotView::onVisitedState()
{
    // `playVisited` fades the icon in, which would bring back a hidden hotspot.
    if (model->state.value() != State::hide)
        icon->playVisited();
}

void HotspotView::playRest()
{
    if (model->isVisited())
        icon->playVisited();
    else
        icon->playDefault();
    updateHotspotFocus();
}

void HotspotView::setHoverPreviewState(bool isShowing)
{
    if (!preview)
        return;
    // With the node's scale of 2, the radius goes from 0.32 to 1.2 and the centre moves back by
    // 1.4.
    sphereCollider->radius = isShowing ? previewRadius : restingRadius;
    sphereCollider->center.z = isShowing ? previewDepth : 0;
    int& iconOrder = icon->node().get<Canvas>()->order.sortingOrder;
    if (isShowing) {
        iconOrder = previewOrder + 1;
        preview->show();
    } else {
        // The icon stays above its card until the card has faded out. If the card shows again
        // first, this is not called and the order stays raised.
        preview->hide({*this, [&iconOrder] { iconOrder = 0; }});
    }
}

void HotspotView::updateHotspotFocus()
{
    const auto offset = isLive() ? offsetFromGaze(node()) : std::nullopt;
    if (!offset)
        return;
    alignWithScreen(*rootTransform);
    const State state = model->state.value();
    if (state == State::atRest)
        icon->showDistanceFromGaze(glm::length(*offset));
    else if (state == State::hover && preview)
        preview->updateParallax(*offset);
}

} // namespace Kesto::MVC
