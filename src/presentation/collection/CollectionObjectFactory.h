#pragma once

#include "content/CollectionDataSource.h"
#include "presentation/collection/ICollectionObject.h"

namespace Kesto {

/// Pools the item views of one data source. The views belong to the node that they were made under.
class CollectionObjectFactory {
public:
    CollectionObjectFactory(std::string templatePath, CollectionDataSource&, bool showUsageIndicators);

    int count() const { return source->count(); }
    CollectionDataSource& dataSource() const { return *source; }
    /// Views that are bound become free as they are: active, and showing their old items until they are reused.
    void setDataSource(CollectionDataSource&);

    /// The view that is bound there, else a free or a new one. The caller gives it its animator and activates it.
    ICollectionObject& getObjectAtIndex(int index, Node& parent);
    /// Throws when no view is bound there.
    void freeObjectAtIndex(int index);

    /// Whether item views show the visited and current-scene marks.
    bool showUsageIndicators;

private:
    ICollectionObject& takeFreeObject(Node& parent);

    std::string templatePath;
    CollectionDataSource* source = nullptr;
    /// One slot for each item.
    std::vector<ICollectionObject*> activeObjects;
    std::vector<ICollectionObject*> freeList;
};

} // namespace Kesto
