/*
 * Pins down which files and source URLs MediaItem::create derives from a media key, a data record
 * and the qualities a device wants. A test fills a record, often through pictured(), and hands it
 * with a key to assets(), which flattens the resulting item into one line of text to compare.
 * Where no item can be made, that text is empty, and some tests then look up the reason in the
 * fixture's log.
 */
#include "content/ContentFixture.h"

namespace Kesto::Testing {
namespace {

using namespace QKContent;
using enum MediaType;

const std::string host = "http://h.example/";
// The first value limits pictures and the second videos: with it a panorama stops at Medium and a
// spherical video at Low.
constexpr MediaQualities smallDevice{AssetQuality::medium, AssetQuality::low};

class MediaItems : public ContentFixture {
protected:
    /// Each asset as "file=URL", lowest first; nothing for an item that cannot be made.
    static std::string assets(const MediaKey& key, MediaRecord record, MediaQualities qualities = {})
    {
        std::string text;
        if (const auto item = MediaItem::create(AssetPath::forInstitution(1), key, record, 0, qualities)) {
            for (const auto& [quality, asset] : item->mediaAssets) {
                const auto& file = *asset.assetIdentifier;
                text += format("{0}{1}/{2}={3}", text.empty() ? "" : " ", file.type, file.filename,
                    file.url().substr(host.size()));
            }
        }
        return text;
    }

    template<typename Record>
    static Record pictured()
    {
        Record record;
        record.smallUrl = host + "s";
        record.mediumUrl = host + "m";
        record.largeUrl = host + "l";
        return record;
    }
};

TEST_F(MediaItems, VideosFollowTheDeviceOnlyWhenTheyAreSpherical)
{
    auto record = pictured<QKDataModel::Video>();
    record.id = 5;
    record.url = host + "2880_30_3/2880_30_3.mp4";
    record.playbackType = "360";
    EXPECT_EQ(assets({video, 5}, &record), "Video/Video-5-High.mp4=2880_30_3/2880_30_3.mp4");
    EXPECT_EQ(assets({video, 5}, &record, smallDevice), "Video/Video-5-Low.mp4=1024_30_2/1024_30_2.mp4");
    EXPECT_EQ(record.videoUrlForQuality(AssetQuality::medium), host + "1536_30_3/1536_30_3.mp4");
    // The third part of the key asks for the cover of a video. The file is then named after the
    // record's id 5, not the key's 9.
    EXPECT_EQ(assets({photo, 9, video}, &record), "Image/Photo-Video-5-Low.jpg=s Image/Photo-Video-5-High.jpg=l");

    record.playbackType = "flat";
    EXPECT_EQ(assets({video, 5}, &record, smallDevice), "Video/Video-5-Undefined.mp4=2880_30_3/2880_30_3.mp4");
}

TEST_F(MediaItems, AHotspotRecordServesAsVideoPhotoPanoramaOrCover)
{
    auto record = pictured<QKDataModel::HotspotMediaItem>();
    record.itemId = 4;
    record.externalUrl = host + "x/";
    // The nested video has its own id 6, which names the video files below, while the pictures use
    // the itemId 4.
    record.video = {6, "", "", "360", host + "2880_30_5"};

    EXPECT_EQ(assets({video, 4}, &record), "Video/Video-6-Low.mp4=1024_30_2 Video/Video-6-High.mp4=2880_30_5");
    EXPECT_EQ(assets({video, 4}, &record, smallDevice), "Video/Video-6-Low.mp4=1024_30_2");
    EXPECT_EQ(assets({photo, 4}, &record), "Image/Photo-4-High.jpg=x/");
    // The plain URL serves as the Low preview, and the larger picture is found by appending
    // 4096.jpg for High or 2048.jpg for Medium.
    EXPECT_EQ(assets({panorama, 4}, &record), "Image/Panorama-4-Low.jpg=x/ Image/Panorama-4-High.jpg=x/4096.jpg");
    EXPECT_EQ(assets({panorama, 4}, &record, smallDevice),
        "Image/Panorama-4-Low.jpg=x/ Image/Panorama-4-Medium.jpg=x/2048.jpg");
    EXPECT_EQ(
        assets({panorama, 9, video}, &record), "Image/Panorama-Video-4-Low.jpg=s Image/Panorama-Video-4-High.jpg=l");
    EXPECT_EQ(assets({photo, 9, video}, &record),
        "Image/Photo-Video-4-Undefined.jpg=x/ Image/Photo-Video-4-Low.jpg=s Image/Photo-Video-4-Medium.jpg=m "
        "Image/Photo-Video-4-High.jpg=l");

    // Without an id of its own the nested video falls back to the itemId, so the file is named 4
    // instead of 6.
    record.video->id = 0;
    EXPECT_EQ(assets({video, 4}, &record, smallDevice), "Video/Video-4-Low.mp4=1024_30_2");
}

TEST_F(MediaItems, QualitiesOfOneUrlShareOneFile)
{
    auto record = pictured<QKDataModel::HotspotMediaItem>();
    record.itemId = 4;
    record.externalUrl = host + "s";
    record.video = {6, "", "", "flat", host + "6.mp4"};
    EXPECT_EQ(assets({video, 4}, &record), "Video/Video-6-Undefined.mp4=6.mp4 Video/Video-6-Undefined.mp4=6.mp4");
    // externalUrl and smallUrl are both "s" here, so the Low entry reuses the Undefined file
    // rather than storing the same picture under a second name.
    EXPECT_EQ(assets({photo, 9, video}, &record),
        "Image/Photo-Video-4-Undefined.jpg=s Image/Photo-Video-4-Undefined.jpg=s Image/Photo-Video-4-Medium.jpg=m "
        "Image/Photo-Video-4-High.jpg=l");

    const auto film = MediaItem::create(AssetPath::forInstitution(1), {video, 4}, &record);
    EXPECT_EQ(bestAssetOf(film.get()), lowestAssetOf(film.get()));
}

TEST_F(MediaItems, PanoramasComeWithAPreview)
{
    const auto record = pictured<QKDataModel::Panorama>();
    EXPECT_EQ(assets({panorama, 40}, &record), "Image/Panorama-40-Low.jpg=s Image/Panorama-40-High.jpg=l");
    EXPECT_EQ(
        assets({panorama, 40}, &record, smallDevice), "Image/Panorama-40-Low.jpg=s Image/Panorama-40-Medium.jpg=m");
}

TEST_F(MediaItems, OnlyWebUrlsYieldAssetsAndNoUrlNamesAFile)
{
    const auto coverAt = [](const std::string& url) {
        const QKDataModel::CoverPhoto record{url};
        return assets({photo, 1}, &record);
    };
    for (const char* url : {"", "http://nodot/a", "https://www.youtube.com/v", "https://vimeo.com/1"})
        EXPECT_EQ(coverAt(url), "") << url;
    // The log keeps its lines for the whole test, so these counts must be taken before the next
    // loop adds its own. The four URLs above are turned down without a complaint about parsing.
    EXPECT_EQ(log.count("Unparseable URL"), 0);
    EXPECT_EQ(log.count("No valid media assets: <MediaItem Photo 1:0 Undefined>"), 4);

    for (const char* url : {"file:///etc/a.conf", "/etc/a.conf", "smb://h.example/a"})
        EXPECT_EQ(coverAt(url), "") << url;
    EXPECT_EQ(log.count("Unparseable URL"), 3);

    // The file name comes from the key and the quality, so neither the "../.." nor the ".sh" of
    // the URL shows up in it.
    EXPECT_EQ(coverAt(host + "../../a.sh"), "Image/Photo-1-High.jpg=../../a.sh");
}

TEST_F(MediaItems, AnAssetThatIsGoneForGoodIsNotOfferedAgain)
{
    const auto record = pictured<QKDataModel::Panorama>();
    const auto item = MediaItem::create(AssetPath::forInstitution(1), {panorama, 40}, &record);
    bestAssetOf(item.get())->setHasQuestionableSource(true);
    EXPECT_EQ(assets({panorama, 40}, &record), "Image/Panorama-40-Low.jpg=s");
}

TEST_F(MediaItems, AKeyThatDoesNotFitTheRecordYieldsNothing)
{
    const auto record = pictured<QKDataModel::Panorama>();
    // The record's id is 0 in all three cases, as pictured() does not set it, hence the "(0)" in
    // two of the lines.
    const std::pair<MediaKey, const char*> cases[] = {
        {{panorama, 0}, "Attempt to create Panorama media item with id = 0: <Panorama (0) \"\">"},
        {{audio, 1}, "Unhandled Audio dataModel: \"<Panorama (0) \"\">\""},
        {{text, 1}, "Invalid MediaType in media item constructor: \"Text\""},
    };
    for (const auto& [key, line] : cases) {
        EXPECT_EQ(assets(key, &record), "");
        EXPECT_EQ(log.count(line), 1) << line;
    }
}

} // namespace
} // namespace Kesto::Testing
