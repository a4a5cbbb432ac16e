/*
 * Tests how institutions, search lists, narration and textures travel from the server through the
 * cache to the caller. Requests are completed synchronously through the fixture, while the server
 * is told to answer wrongly, stall or drop its headers. The first tests look at request bodies and
 * cached files. The texture tests follow the life of one shared picture, whose lifetime depends on
 * the Ref objects that hold it and on memory warnings.
 */
#include "services/ContentService.h"
#include "ServicesTest.h"
#include "content/Institution.h"
#include "content/SearchContent.h"
#include "engine/Files.h"
#include "engine/media/AudioClip.h"
#include "services/TextureManager.h"
#include "tour/Tour.h"

#include <gmock/gmock.h>

namespace Kesto::Testing {
namespace {

using Sample::Failure;
using ListRequest = Services::ContentService::VerticalInstitutionsRequest;
using InstitutionRequest = Services::ContentService::GetInstitutionRequest;
using AudioRequest = Services::ContentService::LoadAudioRequest;
using ContentServiceThreaded = ServicesTest;

TEST_F(ContentServiceThreaded, SendsExactlyTheseBodies)
{
    // The query text is replaced while no core is connected, so the one that sends the request
    // starts with the new text in place.
    shutDown();
    engine.resources.setText("GraphQL/InstitutionQuery", "query {\r\n  café\n}");
    connect();

    EXPECT_EQ(complete(InstitutionRequest::make(42))->institution->name, Sample::institutionName);
    const Sample::Request query = server.requests(Sample::Paths::graphQL).at(0);
    EXPECT_EQ(query.method, "POST");
    EXPECT_EQ(query.header("content-type"), "application/json");
    // The carriage return is dropped, the é becomes a single question mark, and the numeric id 42
    // is sent as a string.
    EXPECT_EQ(
        query.body, R"({"query":"query {\n  caf?\n}","variables":{"instID":"42"},"operationName":"Institutions"})");

    EXPECT_FALSE(complete(ListRequest::make("é\"cole"))->searchContent->institutions.empty());
    const Sample::Request search = server.requests("/virtual-reality-360-experience/getResults").at(0);
    // The id differs from run to run, so it is cut out and put into the expected body. The text
    // {"requestid":" before it has 14 characters, and a GUID with its hyphens has 36.
    const std::string guid = search.body.substr(14, 36);
    EXPECT_EQ(guid.find_first_not_of("0123456789abcdef-"), std::string::npos);
    EXPECT_EQ(search.header("content-type"), "application/json");
    EXPECT_EQ(search.body,
        R"({"requestid":")" + guid + R"(","type":"é\"cole","startOffset":0,"q":"","limit":1000,"piWidth":512})");

    EXPECT_EQ(cachedFiles("Bundle"), Lines{"iSearch/JSON/InstitutionList.json"});
    EXPECT_EQ(cachedFiles("Inst"), Lines{"i42/JSON/Institution.json"});
}

TEST_F(ContentServiceThreaded, AReplyThatIsNoContentLeavesTheCachedCopyToBeDelivered)
{
    // Gives both requests the same reply and returns how many of them delivered content, from 0 to
    // 2. Neither may report an error, even when it delivers nothing.
    const auto answer = [&](const Sample::Reply& reply) {
        server.route(Sample::Paths::graphQL, reply);
        server.route(Sample::Paths::search, reply);
        const auto institution = complete(InstitutionRequest::make(42));
        const auto list = complete(ListRequest::make("college"));
        EXPECT_FALSE(institution->error || list->error);
        return (institution->institution ? 1 : 0) + (list->searchContent ? 1 : 0);
    };
    // The two documents are cached even though offline mode is off; the replies below fall back on
    // these copies.
    core().config.content.setUserWantsOfflineMode(false);
    complete(InstitutionRequest::make(42));
    complete(ListRequest::make("college"));
    const auto file = storageRoot() / "Inst/i42/JSON/Institution.json";
    const auto good = Files::read(file);

    // A web page, JSON without data, JSON cut short and an empty body all come with a successful
    // status, so only their content can give them away.
    for (const char* body : {"<h1>Sign in</h1>", R"({"errors":[{"message":"busy"}],"data":null})", R"({"data":{)", ""})
        EXPECT_EQ(answer({.body = body}), 2) << body;
    EXPECT_EQ(answer({.status = 503}), 2);
    EXPECT_EQ(Files::read(file), good);

    // Unlike a 503, a 404 withdraws the content. The sign-in page that follows then finds no
    // cached copy to fall back on, and the count stays 0.
    EXPECT_EQ(answer({.status = 404}), 0);
    EXPECT_EQ(answer({.body = "<h1>Sign in</h1>"}), 0);
    EXPECT_EQ(cachedFiles("Inst"), Lines{"i42/JSON/Institution.bad"});
}

TEST_F(ContentServiceThreaded, NarrationLoadsFromMemoryOrFromAFileOfUnannouncedLength)
{
    const std::string path = Sample::locations().front().stops.front().narration(Sample::languages.front());
    const auto load = [&](const std::string& source, const std::string& name) {
        return complete(AudioRequest::make(assetAt(source, name, AssetType::audio)));
    };

    core().config.content.setUserWantsOfflineMode(false);
    EXPECT_TRUE(load("/media/" + path, "a.mp3")->audioClip);
    // With offline mode off the clip is made without leaving a file behind.
    EXPECT_EQ(cachedFiles("Inst"), Lines{});

    core().config.content.setUserWantsOfflineMode(true);
    server.fail({Failure::noContentLength});
    EXPECT_TRUE(load("/media/" + path, "a.mp3")->audioClip);
    // The server announced no length, so the size file must hold the number of bytes that really
    // came.
    EXPECT_EQ(Files::read(storageRoot() / "Inst/i1/Audio/a.size"), toText(file_size(Sample::tinyMedia() / path)));

    // The transfer succeeds here and only the decoding fails, which must still end in an error
    // that names the address.
    server.route("/noise", Sample::Reply{.body = "no sound"});
    const auto noise = load("/noise", "b.mp3");
    EXPECT_FALSE(noise->audioClip);
    EXPECT_EQ(errorOf(noise), "Couldn't load audio clip for url: " + server.url("/noise"));

    // Without a network the stored a.mp3 still plays. The same address under the name c.mp3 fails,
    // because the file name decides what is found in the cache.
    setNetwork(Reachability::notReachable);
    EXPECT_TRUE(load("/media/" + path, "a.mp3")->audioClip);
    EXPECT_TRUE(load("/media/" + path, "c.mp3")->error);
}

class TextureManagerThreaded : public ServicesTest {
protected:
    // Loads the picture and waits for its delivery. The outer optional tells "not delivered yet"
    // from "delivered without a texture", which is how a failed load arrives. The callback must
    // not run inside loadTexture itself, not even for a cached picture.
    Ref<Texture> load()
    {
        std::optional<Ref<Texture>> delivered;
        loadTexture(picture, *this, [&](const Ref<Texture>& texture) { delivered = texture; });
        EXPECT_FALSE(delivered);
        EXPECT_TRUE(waitUntil([&] { return delivered.has_value(); }));
        frames();
        return delivered.value();
    }

    bool isCached() const { return core().textureManager->cachedValue(picture); }

    const std::shared_ptr<AssetIdentifier> picture =
        assetAt("/media/" + Sample::locations().front().cover->picture(Sample::pictureWidths.back()), "a.jpg");
};

TEST_F(TextureManagerThreaded, UsersShareOneTextureUntilTheLastLetsGo)
{
    core().config.content.setUserWantsOfflineMode(false);
    server.fail({Failure::stall});
    Ref<Texture> first;
    Ref<Texture> second;
    loadTexture(picture, *this, [&](const Ref<Texture>& texture) { first = texture; });
    loadTexture(picture, *this, [&](const Ref<Texture>& texture) { second = texture; });
    // The stalled request must have reached the server before it heals, so that both loads share
    // one that is under way.
    waitForRequests("/media/");
    server.heal();
    ASSERT_TRUE(waitUntil([&] { return first && second; }));

    // This is the texture itself and not a Ref, so it doesn't count as a user but can still be
    // asked whether it was emptied.
    const auto texture = first.value();
    EXPECT_EQ(texture, second.value());
    EXPECT_EQ(texture, load().value());
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(cachedFiles("Inst"), Lines{});

    first.release();
    EXPECT_FALSE(texture->isEmpty());
    second.release();
    EXPECT_TRUE(texture->isEmpty());
    EXPECT_FALSE(isCached());
}

TEST_F(TextureManagerThreaded, ADeliveryOutlivesTheLastHolder)
{
    Ref<Texture> holder = load();
    Ref<Texture> heir;
    loadTexture(picture, *this, [&](const Ref<Texture>& texture) { heir = texture; });
    // The only holder lets go before the second delivery has come; the texture must survive that
    // gap.
    holder.release();
    frames();
    ASSERT_TRUE(heir);
    EXPECT_FALSE(heir.value()->isEmpty());
}

TEST_F(TextureManagerThreaded, ACachedTextureThatWasFreedBehindTheManagersBackIsABreach)
{
    Ref<Texture> held = load();
    EngineImageDecoder::freeTexture(*held.value());
    EXPECT_THAT([&] { held.release(); },
        testing::ThrowsMessage<KestoException>(
            testing::StartsWith("Attempt to destroy texture root with destroyed texture object: <Ref<Texture>")));
}

TEST_F(TextureManagerThreaded, AFailureDeliversNoneAndTheNextLoadTriesAgain)
{
    // Only one request fails each time, and the count starts anew with each call of fail. Neither
    // failure may be remembered, or the last load would deliver nothing.
    server.fail({.nth = 1});
    EXPECT_FALSE(load());
    EXPECT_TRUE(log.contains("Empty data for texture request"));

    core().config.content.setUserWantsOfflineMode(false);
    server.fail({.failure = Failure::captivePortal, .nth = 1});
    EXPECT_FALSE(load());
    EXPECT_TRUE(log.contains("Error loading texture for url: " + picture->url()));

    EXPECT_TRUE(load());
}

TEST_F(TextureManagerThreaded, WhatNobodyKeepsIsFreed)
{
    bool wasDelivered = false;
    // The callback keeps no Ref, yet the texture stays cached until memory runs low.
    loadTexture(picture, *this, [&](const auto&) { wasDelivered = true; });
    ASSERT_TRUE(waitUntil([&] { return wasDelivered; }));
    frames();
    EXPECT_TRUE(isCached());
    core().lowMemoryWarning();
    EXPECT_FALSE(isCached());

    VLogger::overrideCategory(LogCategory::media, LogLevel::trace);
    // The temporary owner dies at the end of this statement, so the callback must not run. The
    // load still finishes, and its texture is freed at once without waiting for a memory warning.
    loadTexture(picture, Owner(), [](const auto&) { ADD_FAILURE(); });
    ASSERT_TRUE(waitUntil([&] { return log.contains("Freeing texture"); }));
    EXPECT_FALSE(isCached());

    Ref<Texture> held = load();
    core().lowMemoryWarning();
    EXPECT_TRUE(isCached());

    // This empties even a texture that is held. The old Ref then belongs to a texture that has
    // been replaced, and releasing it must not evict the newer one.
    core().textureManager->forceClear();
    EXPECT_TRUE(held.value()->isEmpty());
    const Ref<Texture> newer = load();
    held.release();
    EXPECT_TRUE(isCached());
    // The newer Ref is still alive here, so the core ends before its last user does.
    shutDown();
}

} // namespace
} // namespace Kesto::Testing
