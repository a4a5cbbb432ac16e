#pragma once

#include "engine/Node.h"

namespace Kesto {

class CollectionAnimator;
class CollectionItem;
class Texture;
template<typename T>
class Ref;

/// The view of one item of a carousel, on the root of an item template. It is pooled: the next item finds it as the
/// last one left it, so whatever it starts for an item must belong to `binding`.
class ICollectionObject : public Component {
public:
    /// Given after the item, each time that the view is taken from the pool.
    CollectionAnimator* animator() const { return driver; }
    void setAnimator(CollectionAnimator&);

    /// Null while the view is in the pool.
    const CollectionItem* collectionItem() const { return item; }
    void setCollectionItem(const CollectionItem*);

    /// The animator's curve at this view's place in the viewport, from 0 to 1.
    virtual void updateScrollFrame(float /*animationCurveSample*/) {}

    // No item view can become the surroundings: these throw.
    Ref<Texture> environmentTexture() const;
    void setEnvironmentTexture(const Ref<Texture>&);
    void activate(Completion);

protected:
    virtual void bind(const CollectionItem&) = 0;
    /// Lets go of the last item's textures; also before an item that follows it directly.
    virtual void unbind() = 0;
    /// After `setAnimator`.
    virtual void attach() {}

    /// Owns the loads, observers and tweens of the present item, which end with it.
    Owner binding;

private:
    CollectionAnimator* driver = nullptr;
    const CollectionItem* item = nullptr;
};

} // namespace Kesto
