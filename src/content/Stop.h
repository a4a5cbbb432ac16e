#pragma once

#include "content/Hotspot.h"
#include "content/Location.h"
#include "content/PositionalMediaItem.h"

namespace QKContent {

/// One scene of a tour: a panorama with the elements placed in it, or a 360-degree video, which has none.
class Stop final : public ContentItem {
public:
    Stop(Location&, const QKDataModel::Stop&);
    ~Stop() override;

    bool isFirstStop() const;

    /// The details cards: the stop's own, when it has an English description, then its photos. Main thread.
    Kesto::CollectionDataSource& supplementalMediaDataSource() const;

    void setNeedsPreferredLoading(const TourPosition&) const override;
    std::string toString() const override;

    Location& location;
    /// A panorama or a video; never null.
    MediaItem* mainMedia = nullptr;
    MediaItem* introMedia = nullptr;
    /// The cover picture of a video stop, when it has one.
    MediaItem* associatedPano = nullptr;
    /// The narration, in the languages that have a usable one.
    std::map<Kesto::LanguageName, MediaItem*> mainAudioItems;
    HotspotParent hotspotParent{*this};
    PositionalMediaParent positionalMediaParent{*this};
    std::vector<MediaItem*> supplementalMedia;
    /// The place in the location's live tour.
    std::optional<int> stopOrder;

private:
    void findIntro(int videoId);
    void findMainMedia(const QKDataModel::Stop&);
    void addNarration(const QKDataModel::Description&);
    void addScene();

    mutable std::unique_ptr<Kesto::CollectionDataSource> dataSource;
};

} // namespace QKContent
