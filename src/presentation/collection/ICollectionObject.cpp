/*
 * Switches a pooled view from one item to the next, and makes the operations that no item view
 * supports throw.
 */
#include "presentation/collection/ICollectionObject.h"

#include "engine/render/Texture.h"
#include "kernel/KestoException.h"
#include "kernel/Ref.h"

namespace Kesto {

namespace {

[[noreturn]] void reject(std::string_view operation)
{
    throw KestoException("An item view does not implement {0}", operation);
}

} // namespace

void ICollectionObject::setAnimator(CollectionAnimator& animator)
{
    driver = &animator;
    attach();
}

void ICollectionObject::setCollectionItem(const CollectionItem* newItem)
{
    // Callbacks of the old item go first, so that a late load cannot reach the next one.
    binding.dropCallbacks();
    // Skipped for a view that had no item; a null newItem only unbinds.
    if (std::exchange(item, newItem))
        unbind();
    if (item)
        bind(*item);
}

Ref<Texture> ICollectionObject::environmentTexture() const
{
    reject("environmentTexture");
}

void ICollectionObject::setEnvironmentTexture(const Ref<Texture>&)
{
    reject("environmentTexture");
}

void ICollectionObject::activate(Completion)
{
    reject("activate");
}

} // namespace Kesto
