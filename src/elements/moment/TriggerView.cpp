/*
 * Builds the glass sphere with its labels and animates it. Its size and opacity follow the
 * distance from the gaze through two curves, while the states move the title, the arrow and the
 * badge. Each state except pan kills the running sequence before it starts its own, so two states
 * never animate the title against each other. The place worked out in initSelf() is written back
 * to the model, where the controller finds it when the view must turn to the sphere.
 */
#include "elements/moment/TriggerView.h"

#include "core/Cadence.h"
#include "core/Core.h"
#include "elements/ElementLooks.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/AnimationCurve.h"
#include "input/triggers/KestoEventTrigger.h"
#include "kernel/Format.h"
#include "presentation/widgets/AssetPicture.h"
#include "services/TextureManager.h"

namespace Kesto::MVC {

namespace {

constexpr float radius = 1.5f;
constexpr float focusedScale = 1.2f;
constexpr float pressedScale = 1.4f;
/// Beyond this distance from the centre of the view, the gaze makes no difference.
constexpr float gazeReach = 0.3f;

// The keys pair a distance with a value. Near the gaze the sphere of radius 1.5 swells to 1.8; at
// a distance of 0.3 it is down to 0.75.
const AnimationCurve scaleCurve{{{0.03f, focusedScale}, {gazeReach, 0.5f}}};
const AnimationCurve alphaCurve{{{0.1f, 1}, {gazeReach, 0.94f}}};

/// The labels have the theme's sizes while the sphere has the focus.
constexpr float labelUnit = canvasUnit * TriggerModel::distanceFromViewer / focusedScale;
constexpr float labelRadius = radius / labelUnit;
constexpr float titleSlide = 15;
constexpr float widestTitle = 260;
constexpr float arrowBob = 8;

} // namespace

void TriggerView::buildTemplate()
{
    // The first onDefaultState() grows the sphere from the scale it finds, so it has to begin at
    // nothing.
    node().localScale = Vec3(0);
    node().add<SphereCollider>(radius);
    phoneModeEventTrigger = &node().add<KestoEventTrigger>();
    vrModeEventTrigger = &node().add<KestoEventTrigger>();

    Node& sphere = node().addChild("Sphere");
    sphere.localScale = Vec3(radius);
    // One mesh of radius 1 serves both the globe and the glass, which takes over the scale of 1.5
    // as the globe's child.
    const auto mesh = Mesh::sphere(1, Mesh::Facing::outward, 32);
    triggerSphereRenderer = &sphere.add<MeshRenderer>(mesh, Material("Globe"));
    triggerSphereRenderer->material.setColor("_Placeholder", Theme::placeholder);
    glassReflectionRenderer = &sphere.addChild("Glass").add<MeshRenderer>(mesh, Material("Glass"));
    buildLabels(worldCanvas(node(), "Labels", labelUnit));
}

void TriggerView::buildLabels(Node& canvas)
{
    Image& pill =
        shape(canvas, "Title", Theme::panel, {Anchor::top, {0, 32}, {0, labelRadius + 12}}, Image::fullyRound);
    titleGroup = &pill.node().add<CanvasGroup>();
    titleGroup->alpha = 0;
    // The inset is one less than the margin that initSelf() allows on each side, which gives the
    // text 2 units to spare before the ellipsis sets in.
    title = &label(pill.node(), "Text", Theme::centered(Theme::strong), {Anchor::fill, {}, {Theme::margin - 1, 0}});
    title->overflow = Text::Overflow::ellipsis;

    Text& arrow = icon(canvas, "VR Arrow", Icon::chevronDown, {Anchor::bottom, Vec2(40), {0, labelRadius}}, 40);
    arrow.shadow = Theme::textShadow;
    vrArrow = &arrow.node();
    badge = &VisitedBadge::build(canvas, Vec2(0.72f * labelRadius), 34);
}

void TriggerView::initSelf()
{
    node().name = format("Moment {0}", model->id);
    placeFacingViewer(node(), model->coordinates);
    // Read only after the node has been placed, or it would hold the old position.
    model->worldCoordinates = node().worldPosition();
    title->text = model->title;
    titleGroup->node().rect().setWidth(title->preferredSize(widestTitle).x + 2 * Theme::margin);
    titleGroup->node().setActive(!model->title.empty());
}

void TriggerView::materializeSelf()
{
    // A bob killed halfway leaves the arrow off its place, and the new loop would start from
    // there.
    vrArrow->localPosition.y = 0;
    arrowBobbing = moveTo(*vrArrow, {0, arrowBob, 0}, Cadence::longer)
                       .ease(Ease::inOutSine)
                       .loops(Tween::forever, Loop::backAndForth)
                       .pause();
    // The value for a sphere out of the gaze, 0.94, until the first movement of the head sets it.
    triggerSphereRenderer->material.setFloat("_Alpha", alphaCurve.evaluate(gazeReach));
    core().globalState.headOrientationHF.addObserver(*this, [this] { updateSphereSize(); });
    loadPictures();
}

void TriggerView::dematerializeSelf()
{
    core().globalState.headOrientationHF.removeObserver(*this);
    arrowBobbing.kill();
    // Comes before the release, so that a late picture cannot be put back into a view that has let
    // go of its textures.
    pictureLoads.dropCallbacks();
    coverImage.release();
    reflectionImage.release();
    // Copies the cover just released, so that the material stops referring to the old texture or
    // to the preview.
    showCover();
    glassReflectionRenderer->material.setTexture("_PanoTexture", nullptr);
}

void TriggerView::loadPictures()
{
    loadTexture(model->scenePanoramaAssetIdentifier, pictureLoads, [this](const Ref<Texture>& texture) {
        reflectionImage = texture;
        glassReflectionRenderer->material.setTexture("_PanoTexture", texture.value());
    });
    loadTexture(model->coverImageAssetIdentifier, pictureLoads, [this](const Ref<Texture>& texture) {
        if (!isUsable(texture))
            return;
        coverImage = texture;
        // The preview may have come first.
        if (!triggerSphereRenderer->material.mainTexture)
            showCover();
    });
}

void TriggerView::showCover()
{
    triggerSphereRenderer->material.mainTexture = coverImage.value();
}

void TriggerView::setVRArrow(bool isShowing)
{
    vrArrow->setActive(isShowing);
}

void TriggerView::onPointerDown()
{
    // A growth still under way would go on writing the scale against this tween.
    killTweens(node());
    scaleTo(node(), pressedScale, Cadence::quick);
}

void TriggerView::onVisitedState()
{
    badge->show(Cadence::normal);
}

void TriggerView::onDefaultState(State previous)
{
    // Kills a pending hide before the node is activated, so that its completion cannot switch the
    // sphere off again.
    startSequence();
    // Only a sphere that was not showing has to grow; from hover or pan it already has its size.
    if (previous == State::undefined || previous == State::hide) {
        node().setActive(true);
        killTweens(node());
        // The goal is read anew at each step, so a gaze that moves meanwhile is still met. Far
        // from the gaze and starting at 0, half the way gives mix(0, 0.5, 0.5) = 0.25. A sphere
        // caught while shrinking grows on from the size it had.
        tweenValue(node(), 0, 1, Cadence::longer, [this, start = node().localScale.x](float share) {
            node().localScale = Vec3(glm::mix(start, scaleCurve.evaluate(distanceFromGaze()), share));
        });
    }
    if (model->isVisited())
        onVisitedState();
    currentSequence.append(fadeTo(*titleGroup, 0, Cadence::longer));
    arrowBobbing.pause();
}

void TriggerView::onPanState(State)
{
    // The sphere follows the gaze by itself, and a title that is fading goes on doing so.
}

void TriggerView::onHoverState(State)
{
    startSequence();
    arrowBobbing.resume();
    if (model->isVisited())
        badge->fadeDisc(0.4f);
    // Set outright, since a fade that was just killed may have left the title half visible.
    titleGroup->alpha = 0;
    titleGroup->node().localPosition.y = -titleSlide;
    currentSequence.insert(Cadence::quick, moveTo(titleGroup->node(), {}, Cadence::longer))
        .insert(Cadence::quick, fadeTo(*titleGroup, 1, Cadence::longer));
}

void TriggerView::onHideState(State)
{
    startSequence();
    arrowBobbing.pause();
    killTweens(node());
    currentSequence.append(scaleTo(node(), 0, Cadence::quick))
        .join(fadeTo(*titleGroup, 0, Cadence::quick))
        .onComplete(*this, [this] { node().setActive(false); });
}

void TriggerView::startSequence()
{
    currentSequence.kill();
    currentSequence = sequence(*this);
}

// Without an offset the sphere counts as out of reach, and so takes its smallest size.
float TriggerView::distanceFromGaze() const
{
    const auto offset = offsetFromGaze(node());
    return offset ? glm::length(*offset) : gazeReach;
}

void TriggerView::updateSphereSize()
{
    const State current = model->state;
    // A turn of the head must not blow up a sphere that is shrinking away or has not yet appeared.
    if (!isLive() || current == State::undefined || current == State::hide)
        return;
    const float distance = distanceFromGaze();
    node().localScale = Vec3(scaleCurve.evaluate(distance));
    triggerSphereRenderer->material.setFloat("_Alpha", alphaCurve.evaluate(distance));
}

} // namespace Kesto::MVC
