/*
 * Lends item views out by index and takes them back. A view moves from the free list into its
 * item's slot in getObjectAtIndex and returns in freeObjectAtIndex, while setDataSource sends all
 * bound views back at once, so the template is instantiated only when the free list is empty.
 */
#include "presentation/collection/CollectionObjectFactory.h"

#include "engine/Engine.h"
#include "kernel/KestoException.h"

namespace Kesto {

CollectionObjectFactory::CollectionObjectFactory(
    std::string templatePath, CollectionDataSource& dataSource, bool showUsageIndicators)
    : showUsageIndicators(showUsageIndicators)
    , templatePath(std::move(templatePath))
{
    setDataSource(dataSource);
}

void CollectionObjectFactory::setDataSource(CollectionDataSource& dataSource)
{
    source = &dataSource;
    for (ICollectionObject* object : activeObjects) {
        if (object)
            freeList.push_back(object);
    }
    // The count comes from the new source, so source is set first. The bound views are saved above
    // because this wipes their slots.
    activeObjects.assign(std::size_t(count()), nullptr);
}

ICollectionObject& CollectionObjectFactory::getObjectAtIndex(int index, Node& parent)
{
    ICollectionObject*& slot = activeObjects.at(std::size_t(index));
    if (!slot) {
        slot = &takeFreeObject(parent);
        slot->setCollectionItem(&(*source)[index]);
    }
    return *slot;
}

void CollectionObjectFactory::freeObjectAtIndex(int index)
{
    // Emptying the slot before the check makes a second call for the same index throw, so a view
    // cannot enter the free list twice.
    ICollectionObject* object = std::exchange(activeObjects.at(std::size_t(index)), nullptr);
    if (!object)
        throw KestoException("CollectionObjectFactory: Overfreed object at index: {0}", index);
    object->node().setActive(false);
    object->setCollectionItem(nullptr);
    freeList.push_back(object);
}

ICollectionObject& CollectionObjectFactory::takeFreeObject(Node& parent)
{
    if (freeList.empty()) {
        auto* made = engine().resources.instantiate(templatePath, parent).get<ICollectionObject>();
        if (!made)
            throw KestoException("The template {0} is no item view", templatePath);
        return *made;
    }
    ICollectionObject& object = *freeList.back();
    freeList.pop_back();
    object.node().setParent(parent);
    return object;
}

} // namespace Kesto
