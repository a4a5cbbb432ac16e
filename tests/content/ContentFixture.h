/*
 * Turns JSON replies into content trees for the tests that share this fixture. Text is parsed
 * first, and an institution is built from the record if there is one. Tests that care just about
 * locations pass those alone and get them wrapped in a standard institution. The sample location
 * is a single JSON object, so it can be passed by itself or joined to others with a comma. Its ids
 * are distinct, so a test can tell from an id which record an item came from.
 */
#pragma once

#include "content/Institution.h"
#include "content/Stop.h"
#include "kernel/KernelContext.h"
#include "support/CapturedLog.h"
#include "support/TemporaryCache.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {

/// Builds content trees over an empty cache.
class ContentFixture : public testing::Test {
protected:
    /// Null when the reply holds no institution.
    static std::shared_ptr<QKContent::Institution> build(std::string_view reply)
    {
        // Copied out of the parse result, which is a temporary and ends with this statement.
        const auto record = QKContent::QKDataModel::parse(reply).data.institutions;
        return record ? std::make_shared<QKContent::Institution>(record, QKContent::MediaQualities()) : nullptr;
    }

    /// Institution 42 with these locations.
    static std::shared_ptr<QKContent::Institution> buildLocations(const std::string& locations)
    {
        // `locations` goes between the brackets as it stands: objects separated by commas, without
        // brackets of their own. An empty string makes an empty list.
        return build(R"({"data":{"institutions":{"inst_id":42,"name":"College","locations":[)" + locations + "]}}}");
    }

    // Keeps the order and any repeats, so one comparison checks which nodes were kept and how they
    // were sorted. Nodes must not be null.
    static std::vector<int> ids(const auto& nodes)
    {
        std::vector<int> result;
        for (const auto& node : nodes)
            result.push_back(node->id);
        return result;
    }

    // Declared first, so it is built before the cache and the context and outlives both.
    // GoogleTest makes a new fixture for each test, so counts of logged lines start afresh.
    CapturedLog log;
    TemporaryCache cache;
    KernelContext context;
};

/// Location 7: stop 1, a panorama with one element of each kind, and stop 2, a video with an intro.
inline const std::string smallLocation = R"({
    "loc_id": 7, "name": "Campus", "privacy": "public", "cover_photo": {"full": "http://h.example/cover.jpg"},
    "stops": [
        {"stopid": 1, "title": "Court", "descriptions": [
            {"language": "English", "description": "A lawn", "audio_url": "http://h.example/en.mp3"}]},
        {"stopid": 2, "title": "Lake", "main_media_id": 20, "main_media_type": "360 video", "intro_media": 21}],
    "videos": [
        {"id": 20, "playback_type": "360", "url": "http://h.example/20.mp4",
         "smallurl": "http://h.example/20s.jpg", "largeurl": "http://h.example/20l.jpg"},
        {"id": 21, "playback_type": "360", "url": "http://h.example/21.mp4"}],
    "photos": [{"photoid": 30, "stopid": 1, "title": "Hall", "largeurl": "http://h.example/30.jpg"}],
    "panoramas": [{
        "id": 10, "stopid": 1, "mediaType": "panorama",
        "smallurl": "http://h.example/10s.jpg", "largeurl": "http://h.example/10l.jpg",
        "hotspots": [
            {"id": 101, "title": "Clock", "audio": {"id": 40, "url": "http://h.example/40.mp3"}, "media_items": [
                {"item_type": "photo", "item_id": 31, "external_url": "http://h.example/31.jpg"}]},
            {"id": 102, "media_items": [{"item_type": "video", "item_id": 22, "largeurl": "http://h.example/22.jpg",
                "video": {"id": 22, "playback_type": "flat", "url": "http://h.example/22.mp4"}}]},
            {"id": 103, "media_items": [{"item_type": "video", "item_id": 23, "largeurl": "http://h.example/23.jpg",
                "video": {"id": 23, "playback_type": "360", "url": "http://h.example/23.mp4"}}]}],
        "objs": [
            {"id": 201, "x": 1, "y": 2, "z": 3, "media_item": {"item_type": "photo",
                "photo": {"photoid": 32, "largeurl": "http://h.example/32.jpg"}}},
            {"id": 202, "fade": 2, "position": [{"x": 4}, {"x": 5}], "media_item": {"item_type": "video",
                "video": {"id": 24, "url": "http://h.example/24.mp4", "largeurl": "http://h.example/24.jpg"}}},
            {"id": 203, "fade": 1, "media_item": {"item_type": "video",
                "video": {"id": 25, "url": "http://h.example/25.mp4"}}}]}]
})";

} // namespace Kesto::Testing
