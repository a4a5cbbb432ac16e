#pragma once

#include "content/ContentBase.h"

#include <memory>
#include <vector>

namespace QKContent {

class Institution;

/// The institutions loaded in this run, in load order. It keeps them alive, and with them every node below.
class ContentRoot final : public ContentBase {
public:
    ContentRoot();

    /// Does nothing for an institution that is there already.
    void add(std::shared_ptr<Institution>);

    /// Throws: a download is always that of one institution.
    void setNeedsPreferredLoading(const TourPosition&) const override;

    std::vector<std::shared_ptr<Institution>> orderedInstitutions;
};

} // namespace QKContent
