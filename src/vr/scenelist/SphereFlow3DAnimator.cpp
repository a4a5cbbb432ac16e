#include "vr/scenelist/SphereFlow3DAnimator.h"

#include "engine/ui/Canvas.h"
#include "input/gaze/GazeClick.h"
#include "input/gaze/Reticle.h"
#include "vr/PanelParts.h"
#include "vr/scenelist/SphereItem3D.h"

namespace Kesto {

namespace {

constexpr int mostSpheres = 5;
constexpr float normalizedScaler = 0.0025f;
constexpr float focusDistance = 0.2f;
constexpr float moveSeconds = 0.7f;

} // namespace

SphereFlow3DAnimator::SphereFlow3DAnimator()
    : CollectionAnimator(mostSpheres)
{
}

void SphereFlow3DAnimator::buildTemplate()
{
    Place{Anchor::center, {Canvas::longerSide, SphereItem3D::size}, {0, 40}}.applyTo(node());
    node().tag = Tag::nonInteractive;
    buildStrip({{0, 0}, {0, 1}, {0, 0.5f}}, 0);
    animationCurve = {{{0, 1}, {0.45f, 0.58f}, {0.85f, 0.38f}, {1, 0.2f}}};
    addSteppingZone("Step Back", -1);
    addSteppingZone("Step On", 1);
}

void SphereFlow3DAnimator::addSteppingZone(std::string name, int step)
{
    const Place place{Anchor::center, Vec2(48), {float(step) * 112, SphereItem3D::arrowHeight}};
    Node& zone =
        MVC::PanelButton::make(node(), std::move(name), step > 0 ? Icon::chevronRight : Icon::chevronLeft, place, {})
            .node();
    zone.layer = Layer::noFuze;
    MVC::onHover(zone, *this, [this, step](bool isOver) {
        stopAllRoutines();
        if (isOver && !isTransitioning)
            startRoutine(keepStepping(step));
    });
}

void SphereFlow3DAnimator::reveal()
{
    initCollection();
    moveTo(dataSource().currentIndex);
    node().localScale = Vec3(0);
    scaleTo(node(), 1, 0.75f);
}

void SphereFlow3DAnimator::hide(Completion onComplete)
{
    isTransitioning = true;
    stopAllRoutines();
    killTweens(node());
    scaleTo(node(), 0, 0.5f).onComplete(*this, [this, onComplete] {
        isTransitioning = false;
        onComplete();
    });
}

// A sphere takes the size of its place at once and keeps it when its picture comes: a neighbour made full size by its
// picture would stay so until the row next moved, which a row at rest never does.
void SphereFlow3DAnimator::place(int index, ICollectionObject& sphere)
{
    CollectionAnimator::place(index, sphere);
    sphere.updateScrollFrame(animationCurve.evaluate(distanceOf(sphere)));
}

// Along the row and in its own units: neither a sphere's receding nor the row's growing may move the focus.
float SphereFlow3DAnimator::distanceOf(const ICollectionObject& sphere) const
{
    const float scrolledTo = collectionLayout->node().rect().anchoredPosition.x;
    return std::abs(collectionLayout->centringPosition(sphere.node()) - scrolledTo) * normalizedScaler;
}

void SphereFlow3DAnimator::onScroll()
{
    std::optional<int> focus;
    for (const auto& [index, sphere] : activeObjects) {
        const float distance = distanceOf(*sphere);
        sphere->updateScrollFrame(animationCurve.evaluate(distance));
        if (!focus && distance <= focusDistance) {
            focus = index;
            focusItemPosition = collectionLayout->centringPosition(sphere->node());
        }
    }
    if (focus)
        dataSource().currentIndex = *focus;
    updateScrollPosition();
}

void SphereFlow3DAnimator::snap()
{
    moveContent(1).ease(Ease::linear);
}

void SphereFlow3DAnimator::moveTo(int index)
{
    moveContentPosition(index, moveSeconds).ease(Ease::inOutCubic);
}

Routine SphereFlow3DAnimator::keepStepping(int step)
{
    while (activeObjects.contains(dataSource().currentIndex + step)) {
        moveTo(dataSource().currentIndex + step);
        co_await seconds(1);
    }
}

} // namespace Kesto
