/*
 * Keeps a small window of item views around the current index of a data source and brings the
 * scrolled strip to rest on an item. `setCollection` must come first, then `activate`, which ties
 * index changes to `moveWindow` and scrolling to `onScroll`. From there a fling that dies down
 * reaches `snap` through `updateScrollPosition`, while `update` catches a strip let go at a
 * standstill. Both moves of the content share one tween, so a new one replaces the last.
 */
#include "presentation/collection/CollectionAnimator.h"

#include "engine/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "kernel/VLogger.h"

namespace Kesto {

namespace {

/// Units a second.
constexpr float settlingSpeed = 50;

} // namespace

void CollectionAnimator::setCollection(
    const std::string& objectTemplatePath, CollectionDataSource& source, bool showUsageIndicators)
{
    if (!objectFactory) {
        objectFactory = std::make_unique<CollectionObjectFactory>(objectTemplatePath, source, showUsageIndicators);
        return;
    }
    // The same source with a filled window keeps its views; otherwise they are freed before the
    // source is swapped. The template path counts only in the first call, which makes the factory.
    if (activeObjects.empty() || &source != &dataSource()) {
        CollectionAnimator::deactivate();
        objectFactory->setDataSource(source);
    }
    objectFactory->showUsageIndicators = showUsageIndicators;
}

int CollectionAnimator::maxPoolCount() const
{
    return std::min(poolBound, objectFactory->count());
}

void CollectionAnimator::activate(Completion onCompletion)
{
    // Drops the connections of an earlier call, so that a second one does not handle each change
    // twice.
    activation.dropCallbacks();
    Observable<int>& currentIndex = dataSource().currentIndex;
    currentIndex.initObserver(activation, [this](int previous, int current) { handleFocusChange(previous, current); });
    scrollRect->valueChanged.connect(activation, [this](float) { onScroll(); });
    onCompletion();
}

void CollectionAnimator::deactivate()
{
    activation.dropCallbacks();
    // `freeFromPool` removes the entry, so the loop takes the first one afresh each time.
    while (!activeObjects.empty())
        freeFromPool(activeObjects.begin()->first);
    stopContent();
    scrollRect->velocity = Vec2(0);
    previousVelocity = 0;
    focusItemPosition = 0;
    collectionLayout->reset();
}

void CollectionAnimator::activateObject(const ICollectionObject& object)
{
    if (object.collectionItem())
        activationHandler(*object.collectionItem());
}

RectTransform& CollectionAnimator::buildStrip(const CollectionLayout::Layout& preset, float separation)
{
    node().add<HitArea>();
    scrollRect = &node().add<ScrollView>();
    RectTransform& content = scrollRect->addContent();
    collectionLayout = &content.node().add<CollectionLayout>(*scrollRect);
    collectionLayout->horizontal = preset;
    collectionLayout->separation = separation;
    // Comes after the preset is stored, because it copies the anchors from it.
    collectionLayout->setLayout(CollectionLayout::Direction::horizontal);
    return content;
}

void CollectionAnimator::handleFocusChange(int previous, int current)
{
    VLogger::trace(LogCategory::ui, "previous {0} | current {1}", previous, current);
    moveWindow(current);
}

void CollectionAnimator::moveWindow(int current)
{
    // With a pool count of 5 and 20 items, index 10 gives 8 to 12 and index 0 gives 0 to 2. An
    // even count of 4 also reaches 2 either way, so five views can be live. In an empty collection
    // `last` is -1 and nothing is added.
    const int reach = maxPoolCount() / 2;
    const int first = std::max(0, current - reach);
    const int last = std::min(current + reach, objectFactory->count() - 1);

    for (auto entry = activeObjects.begin(); entry != activeObjects.end();) {
        // The iterator moves on before the entry is erased, which would invalidate it.
        const int index = (entry++)->first;
        if (index < first || index > last)
            freeFromPool(index);
    }
    for (int index = first; index <= last; ++index) {
        if (!activeObjects.contains(index))
            addToPool(index);
    }
}

void CollectionAnimator::addToPool(int index)
{
    ICollectionObject& object = objectFactory->getObjectAtIndex(index, collectionLayout->node());
    activeObjects[index] = &object;
    object.setAnimator(*this);
    object.node().setActive(true);
    place(index, object);
}

void CollectionAnimator::place(int index, ICollectionObject& object)
{
    collectionLayout->placeCardItemUniform(index, object.node());
}

void CollectionAnimator::freeFromPool(int index)
{
    // The index must be in the window, as `extract` would otherwise return an empty handle. Tweens
    // end before the view goes back, so none goes on moving it for its next item.
    killTweens(activeObjects.extract(index).mapped()->node());
    objectFactory->freeObjectAtIndex(index);
}

void CollectionAnimator::updateScrollPosition()
{
    if (scrollRect->isDragging())
        return;
    const float speed = std::abs(velocity());
    const float previousSpeed = std::abs(std::exchange(previousVelocity, velocity()));
    // Speed must be below the limit and falling: 60 then 45 snaps, 45 then 47 does not. At rest, 0
    // is not less than 0, so a strip standing still is not snapped again.
    if (collectionLayout->isSnapped && speed < settlingSpeed && speed < previousSpeed)
        snap();
}

void CollectionAnimator::update()
{
    const bool isDragging = scrollRect->isDragging();
    // True only in the first frame after the release.
    const bool wasLetGo = std::exchange(wasDragging, isDragging) && !isDragging;
    if (isDragging)
        stopContent();
    // A strip that is let go at a standstill has no fling to die down.
    else if (wasLetGo && collectionLayout->isSnapped && !contentMove.isActive() && std::abs(velocity()) < settlingSpeed)
        snap();
}

void CollectionAnimator::initCollection()
{
    for (const auto& [index, object] : activeObjects)
        collectionLayout->placeCardItemUniform(index, object->node());
    // The content is sized for the whole collection from one view of the window; with an empty
    // window the old size stays.
    if (!activeObjects.empty())
        collectionLayout->resetContentSize(objectFactory->count(), activeObjects.begin()->second->node());
}

Tween CollectionAnimator::moveContent(float duration)
{
    scrollRect->velocity = Vec2(0);
    // With 0 as the previous speed, the next `updateScrollPosition` cannot see a falling speed and
    // snap against this tween.
    previousVelocity = 0;
    stopContent();
    const auto moveAlongStrip = collectionLayout->isHorizontal() ? anchorXTo : anchorYTo;
    contentMove = moveAlongStrip(collectionLayout->node(), focusItemPosition, duration).snapping();
    return contentMove;
}

Tween CollectionAnimator::moveContentPosition(int index, float duration)
{
    const auto found = activeObjects.find(index);
    // Returns an empty tween and leaves `focusItemPosition` as it was.
    if (found == activeObjects.end())
        return {};
    focusItemPosition = collectionLayout->centringPosition(found->second->node());
    return moveContent(duration);
}

bool CollectionAnimator::isAtRest() const
{
    return !scrollRect->isDragging() && velocity() == 0 && !contentMove.isActive();
}

float CollectionAnimator::velocity() const
{
    return scrollRect->velocity[collectionLayout->axis()];
}

} // namespace Kesto
