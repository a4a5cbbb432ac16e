#pragma once

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "presentation/collection/CollectionLayout.h"
#include "presentation/collection/CollectionObjectFactory.h"

#include <map>

namespace Kesto {

enum class Orientation;

/// Drives one scrolling collection, from the root of an animator template. It keeps a window of pooled item views
/// around the data source's current index; a carousel says how they look as they scroll, and which has the focus.
class CollectionAnimator : public Component {
public:
    using ActivationHandler = Callback<void(const CollectionItem&)>;

    /// None until `setCollection`.
    std::unique_ptr<CollectionObjectFactory> objectFactory;
    ActivationHandler activationHandler;
    /// While the collection animates out, and its items cannot be chosen.
    bool isTransitioning = false;
    ScrollView* scrollRect = nullptr;

    /// Makes the factory, or points the one that it has at another data source. Follow it with `activate`.
    void setCollection(const std::string& objectTemplatePath, CollectionDataSource&, bool showUsageIndicators);
    CollectionDataSource& dataSource() const { return objectFactory->dataSource(); }
    /// The window reaches half of this to either side of the focus.
    int maxPoolCount() const;

    /// Fills the window and follows the index and the scroll view. A second call does no harm.
    virtual void activate(Completion onCompletion = {});
    /// Frees every item view. It does not touch the data source, which may be gone, and a second call does no harm.
    virtual void deactivate();
    /// The user chose this view.
    virtual void activateObject(const ICollectionObject&);
    virtual void reveal() = 0;
    virtual void hide(Completion onComplete = {}) = 0;
    virtual void updateCollectionPlacement() {}
    void updateOrientation(Orientation) {}

protected:
    explicit CollectionAnimator(int poolBound)
        : poolBound(poolBound)
    {
    }

    /// For the template: makes this node a horizontal scroll view whose content is anchored by `preset`. The content's
    /// height is the items'.
    RectTransform& buildStrip(const CollectionLayout::Layout& preset, float separation);

    /// Logs the change and calls `moveWindow`.
    virtual void handleFocusChange(int previous, int current);
    void moveWindow(int current);
    /// Binds the view of `index`, shows it and calls `place`.
    virtual void addToPool(int index);
    /// Uniformly, unless a carousel knows better.
    virtual void place(int index, ICollectionObject&);
    /// In each frame in which the content has moved, for whatever reason.
    virtual void onScroll() = 0;
    /// Moves the content to `focusItemPosition`, once it has all but stopped.
    virtual void snap() = 0;

    /// For the end of `onScroll`: snaps when a fling is dying down.
    void updateScrollPosition();
    /// Places the window uniformly again and sizes the content, as the screen is now.
    void initCollection();
    /// Stops a fling or an earlier move, and tweens the content to `focusItemPosition` in whole units.
    Tween moveContent(float duration);
    /// The same, to the view of `index`. Nothing moves when that is outside the window.
    Tween moveContentPosition(int index, float duration);

    /// Ends a `moveContent` where it is.
    void stopContent() { contentMove.kill(); }
    /// Neither held, coasting nor being moved.
    bool isAtRest() const;

    /// An override calls it.
    void update() override;

    CollectionLayout* collectionLayout = nullptr;
    AnimationCurve animationCurve;
    /// The window, by item index.
    std::map<int, ICollectionObject*> activeObjects;
    /// Where the content comes to rest: see `CollectionLayout::centringPosition`.
    float focusItemPosition = 0;
    /// Owns what lasts from `activate` to `deactivate`.
    Owner activation;

private:
    void freeFromPool(int index);
    float velocity() const;

    const int poolBound;
    Tween contentMove;
    float previousVelocity = 0;
    bool wasDragging = false;
};

} // namespace Kesto
