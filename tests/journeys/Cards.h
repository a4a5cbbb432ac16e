#pragma once

#include "content/CollectionDataSource.h"
#include "presentation/collection/ICollectionObject.h"

#include <stdexcept>

namespace Kesto::Testing {

/// The view that shows an item of the carousel. Throws when that is not in the window.
inline Node& cardOf(Node& carousel, int index)
{
    Node* found = nullptr;
    carousel.forEachLive<ICollectionObject>([&](ICollectionObject& each) {
        if (each.collectionItem()->index == index)
            found = &each.node();
    });
    return found ? *found : throw std::runtime_error("That card is not in the window");
}

} // namespace Kesto::Testing
