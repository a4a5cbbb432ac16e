#pragma once

#include "content/CollectionDataSource.h"
#include "presentation/Model.h"

namespace Kesto::MVC {

struct MediaViewerModel : Model {
    explicit MediaViewerModel(CollectionDataSource& dataSource)
        : dataSource(dataSource)
    {
    }

    /// The details strip's own, so that the two share one current index.
    CollectionDataSource& dataSource;
};

} // namespace Kesto::MVC
