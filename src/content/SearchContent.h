#pragma once

#include "content/MediaItem.h"

#include <memory>
#include <vector>

namespace QKContent {

/// One entry of the institution browser.
class InstitutionItem final : public ContentItem {
public:
    explicit InstitutionItem(const QKSearchDataModel::Institution&);

    /// The institution's media are on this device. Main thread, once the user records are loaded.
    bool isDownloaded() const;

    void setNeedsPreferredLoading(const TourPosition&) const override;

    const std::string title;
    const Kesto::AssetPath assetPath;
    /// Null when neither picture is usable; either quality may be missing.
    const std::unique_ptr<MediaItem> coverImage;
    /// The browser's search score.
    double confidence = 0;
};

/// The institutions that a multi-institution app offers.
class SearchContent final : public ContentItem {
public:
    static constexpr std::size_t maximumPreloadedCoverImages = 100;

    explicit SearchContent(QKSearchDataModel);

    /// Null when there is no such entry.
    InstitutionItem* institution(int institutionId) const;

    const QKSearchDataModel dataModel;
    /// In the order of the results; of two with one id, the first.
    std::vector<std::unique_ptr<InstitutionItem>> institutions;
};

} // namespace QKContent
