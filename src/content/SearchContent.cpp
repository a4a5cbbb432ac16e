/*
 * Builds the list of institutions from a search payload and finds entries by id. The SearchContent
 * constructor walks the results in order, drops repeated ids, makes an InstitutionItem with its
 * cover for each of the others, and asks for early loading of the leading covers.
 */
#include "content/SearchContent.h"

#include "content/records/UserRecords.h"
#include "kernel/VLogger.h"

#include <algorithm>
#include <unordered_set>

namespace QKContent {

using namespace Kesto;

// The cover is created from assetPath, so assetPath must stay declared above coverImage: members
// are initialised in the order of their declaration.
InstitutionItem::InstitutionItem(const QKSearchDataModel::Institution& model)
    : ContentItem(model.instId)
    , title(cleanHTMLTagInString(model.title))
    , assetPath(AssetPath::forSearch())
    , coverImage(MediaItem::create(assetPath, {MediaType::photo, id}, &model))
{
}

bool InstitutionItem::isDownloaded() const
{
    const Usage* record = UserRecords::instance().content.usage.child(UsageType::institution, id);
    return record && record->wasDownloaded.value();
}

void InstitutionItem::setNeedsPreferredLoading(const TourPosition&) const
{
    if (coverImage)
        coverImage->mediaAsset()->setNeedsPreferredLoading();
}

SearchContent::SearchContent(QKSearchDataModel model)
    : ContentItem(0)
    , dataModel(std::move(model))
{
    // Results are read from the member and not from the parameter, because each cover is given a
    // pointer to its record. The member is declared before institutions and so is destroyed after
    // them. Without results the span stays empty and the loop does nothing.
    std::span<const QKSearchDataModel::Institution> results;
    if (dataModel.hasResults())
        results = *dataModel.data.results;

    std::unordered_set<int> ids;
    for (const auto& result : results) {
        if (!ids.insert(result.instId).second) {
            VLogger::warning(LogCategory::content, "Duplicate institution id: {0}", result.instId);
            continue;
        }
        const auto& item = institutions.emplace_back(std::make_unique<InstitutionItem>(result));
        // The limit counts entries, including the one just added, and not covers: of 150 entries
        // the first 100 qualify, and one without a cover still uses up a place.
        if (item->coverImage && institutions.size() <= maximumPreloadedCoverImages)
            item->coverImage->setNeedsPreferredLoading({});
    }
    VLogger::temp("MODEL COUNT: {0}INSTITUTIONS COUNT: {1}", results.size(), institutions.size());
}

InstitutionItem* SearchContent::institution(int institutionId) const
{
    const auto item = std::ranges::find(institutions, institutionId, &InstitutionItem::id);
    return item == institutions.end() ? nullptr : item->get();
}

} // namespace QKContent
