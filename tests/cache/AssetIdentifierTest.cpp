/*
 * Checks how cached assets map to files on disk and what those files say about them. Paths are
 * built from pairs of names and values plus a folder for the type, and elements that would lead
 * out of the cache are refused. The state of an asset lives in files beside it: the data, a
 * ".size" with the expected length and a ".bad" mark. A second identifier for the same name
 * therefore sees what the first one wrote. The last test fixes the order of downloads.
 */
#include "cache/AssetIdentifier.h"

#include "engine/Files.h"
#include "kernel/KestoException.h"
#include "support/TemporaryCache.h"

#include <gtest/gtest.h>

namespace Kesto {
namespace {

using Names = std::vector<std::string>;

// All these assets belong to institution 42, so two calls with one filename and type mean the same
// file.
AssetIdentifier asset(std::string filename, AssetType type = AssetType::image, std::string url = "http://h.example/a")
{
    return {HttpCommand(HttpCommand::Verb::get, url), filename, type, AssetPath::forInstitution(42)};
}

class DiskCache : public testing::Test {
protected:
    Testing::TemporaryCache cache;
};

TEST_F(DiskCache, LaysOutFoldersByNamesValuesAndType)
{
    const AssetPath location(AssetPath::forInstitution(42), "Loc", {7});
    // Each name is followed by its value with an "i" in front: Inst and 42, then Loc and 7.
    EXPECT_EQ(location.relativePath, "Inst/i42/Loc/i7");
    // Nothing but the constructor has run, so it is the constructor that creates the folder.
    EXPECT_TRUE(std::filesystem::is_directory(location.absolutePath));
    // Names joined by a colon pair up with the values in order. Two names with one value throw, as
    // shown below.
    EXPECT_EQ(AssetPath("Inst:Loc", {42, 7}).relativePath, location.relativePath);
    EXPECT_EQ(AssetPath::forSearch().relativePath, "Bundle/iSearch");
    EXPECT_EQ(AssetPath::forUser().relativePath, "Metadata/iUser");
    EXPECT_THROW(AssetPath("Inst:Loc", {42}), KestoException);

    const auto content = asset("Institution.json", AssetType::json);
    EXPECT_EQ(content.absolutePath, AssetPath::assetStorageRoot + "/Inst/i42/JSON/Institution.json");
    // The temporary name replaces the extension, or is added when there is none, as with "plain".
    EXPECT_EQ(content.temporaryPath(), AssetPath::assetStorageRoot + "/Inst/i42/JSON/Institution.qdlftmp");
    EXPECT_TRUE(asset("plain").temporaryPath().ends_with("/Image/plain.qdlftmp"));
}

TEST_F(DiskCache, RefusesElementsThatLeadElsewhere)
{
    EXPECT_THROW(AssetPath("Inst", {"1/../../.."}), KestoException);
    EXPECT_THROW(AssetPath("..", {1}), KestoException);
    // The length 6 keeps the embedded null in the string; a bare literal would end at "a", which
    // is a valid name.
    for (const std::string& name : Names{"../a.jpg", "/a.jpg", "..", "", std::string("a\0.jpg", 6)})
        EXPECT_THROW(asset(name), KestoException) << name;
}

TEST_F(DiskCache, AnAssetHasStorageWithItsFileAndItsLength)
{
    auto photo = asset("a.jpg");
    EXPECT_EQ(photo.assetUrl(), photo.url());
    // A missing file gives no value, which differs from an empty file.
    EXPECT_EQ(photo.readBytes(), std::nullopt);

    // A false result means that the write succeeded.
    ASSERT_FALSE(photo.writeBytes("data"));
    EXPECT_EQ(photo.assetUrl(), "file://" + photo.absolutePath);
    // The file is there, but no length has been recorded yet, and storage needs both.
    EXPECT_FALSE(photo.hasStorage());

    photo.setContentLength(1234);
    const auto sizeFile = photo.assetPath.absolutePathForFile("a.size", photo.type);
    EXPECT_EQ(Files::read(sizeFile), "1234");
    EXPECT_EQ(asset("a.jpg").contentLength(), 1234u);
    EXPECT_TRUE(asset("a.jpg").hasStorage());

    // Leaves a partial download next to the finished file. Deleting removes both but keeps the
    // recorded length.
    ASSERT_FALSE(Files::store(photo.temporaryPath(), "partial"));
    photo.deleteStorage();
    EXPECT_EQ(cache.files(), Names{"Inst/i42/Image/a.size"});

    // The text must be one whole number in range. "12 bytes" is not read as 12, and the last one
    // overflows 64 bits; each counts as length 0.
    for (const char* text : {"", "-1", "12 bytes", "99999999999999999999999"}) {
        ASSERT_FALSE(Files::store(sizeFile, text));
        EXPECT_EQ(asset("a.jpg").contentLength(), 0u) << text;
    }
}

TEST_F(DiskCache, AQuestionableAssetIsNotFetchedAgain)
{
    auto photo = asset("a.jpg");
    ASSERT_FALSE(photo.writeBytes("data"));
    photo.setHasQuestionableSource(true);
    // The data file is gone and just the mark remains, yet the URL still points at the local path,
    // so the web is not asked again.
    EXPECT_EQ(cache.files(), Names{"Inst/i42/Image/a.bad"});
    EXPECT_EQ(photo.assetUrl(), "file://" + photo.absolutePath);

    photo.setHasQuestionableSource(false);
    EXPECT_EQ(photo.assetUrl(), photo.url());
    // With neither a file nor a web address there is no URL to offer.
    EXPECT_EQ(AssetIdentifier({}, "local.json", AssetType::json, AssetPath::forUser()).assetUrl(), std::nullopt);
}

TEST_F(DiskCache, DownloadsPreferredAssetsThenPanoramasThenByTypeAndLength)
{
    // The array is written in the expected order, each entry winning by a different rule. Entry 1
    // is an image like 3 and 4, but its panorama URL lifts it above the JSON.
    AssetIdentifier inOrder[] = {asset("0.mp4", AssetType::video),
        asset("1.jpg", AssetType::image, "http://h.example/panoramas/1"), asset("2.json", AssetType::json),
        asset("3.jpg"), asset("4.jpg"), asset("5.mp3", AssetType::audio)};
    inOrder[0].setNeedsPreferredLoading();
    inOrder[3].setContentLength(10);
    // 1 << 40 would become 0 if cut to 32 bits, and would then sort ahead of length 10.
    inOrder[4].setContentLength(1ull << 40);

    for (const auto& one : inOrder) {
        // Addresses in an array grow with the index, so this gives the expected sign: entry 0
        // against entry 2 is 0 - 1 = -1, and an entry against itself is 0.
        for (const auto& other : inOrder)
            EXPECT_EQ(one.compareTo(other), (&one > &other) - (&one < &other)) << one.filename << other.filename;
    }
}

} // namespace
} // namespace Kesto
