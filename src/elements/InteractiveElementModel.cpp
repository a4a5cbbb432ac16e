/*
 * Takes from a content item what an element shows, and asks its usage record about visits.
 */
#include "elements/InteractiveElementModel.h"

#include "content/ContentBase.h"
#include "content/records/Usage.h"
#include "kernel/HtmlText.h"

namespace Kesto::MVC {

namespace {

constexpr std::string_view linkColor = "#01B4D5";

} // namespace

// The usage record is only pointed to, so it must outlive the model.
InteractiveElementModel::InteractiveElementModel(const QKContent::ContentBase& item)
    : id(item.id)
    , title(item.textContent.title)
    , description(Helpers::toHTMLStripped(item.textContent.description(), linkColor))
    , usageRecord(item.usageRecord)
{
}

bool InteractiveElementModel::isVisited() const
{
    // An item without a record counts as unvisited.
    return usageRecord && usageRecord->wasVisited.value();
}

} // namespace Kesto::MVC
