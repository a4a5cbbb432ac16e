/*
 * Keeps the loaded institutions under a node with id 0. Duplicates are found by comparing the
 * shared pointers, so two separate objects with the same institution id would both be kept.
 */
#include "content/ContentRoot.h"

#include "kernel/KestoException.h"

#include <algorithm>

namespace QKContent {

ContentRoot::ContentRoot()
    : ContentBase(0)
{
}

void ContentRoot::add(std::shared_ptr<Institution> institution)
{
    if (std::ranges::find(orderedInstitutions, institution) == orderedInstitutions.end())
        orderedInstitutions.push_back(std::move(institution));
}

void ContentRoot::setNeedsPreferredLoading(const TourPosition&) const
{
    throw Kesto::KestoException("Preferred loading of the content root is not implemented");
}

} // namespace QKContent
