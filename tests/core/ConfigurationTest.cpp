/*
 * Boots a Core through the harness with chosen device facts, resource texts and a deployment text,
 * then checks the configuration that comes out. The first tests follow layered JSON from the
 * Config resources and Deployment.json into the runtime, content and deployment values. The later
 * ones follow user values into PersistentValues.json and back out of it. Facts, resources and
 * stored files must be in place before boot(), and a test that boots more than once calls
 * shutDown() in between.
 */
#include "core/Configuration.h"

#include "engine/Files.h"
#include "host/net/NetworkPolicy.h"
#include "kernel/Format.h"
#include "server/SampleServer.h"
#include "support/CoreHarness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Kesto {

namespace {

struct ConfigurationTest : testing::Test, Testing::CoreHarness {};

struct PersistentValuesTest : ConfigurationTest {
    // Reads the file anew on each call, so a check sees what is on disk and not what the running
    // configuration holds in memory. Text that is cut short makes parse throw, which fails the
    // test.
    nlohmann::json stored() const { return nlohmann::json::parse(Files::read(file).value()); }

    // The path is known before any boot, so a test can put a file there for the coming boot to
    // find.
    const std::filesystem::path file = storageRoot() / "Metadata/iUser/JSON/PersistentValues.json";
};

using PersistentValuesThreaded = PersistentValuesTest;

} // namespace

TEST_F(ConfigurationTest, EveryDeviceFindsItsLayers)
{
    const struct {
        DeviceKind kind;
        const char* os;
        const char* target;
    } cases[] = {
        {DeviceKind::android, "Android", "Player"},
        {DeviceKind::iOS, "iOS", "Player"},
        {DeviceKind::editorWindows, "Windows", "Editor"},
        {DeviceKind::editorMac, "Mac", "Editor"},
    };
    for (const auto& [kind, os, target] : cases) {
        device.facts.kind = kind;
        const Configuration::Runtime runtime = boot().config.runtime;
        EXPECT_EQ(nameOf(runtime.os), os);
        EXPECT_EQ(nameOf(runtime.target), target);
        EXPECT_EQ(runtime.throwExceptions, device.facts.isEditor());
        shutDown();
    }
}

TEST_F(ConfigurationTest, LayersMergeKeyByKeyAndMayChooseLaterLayers)
{
    // The default layer names the platform whose layer is loaded later: Daydream is picked here
    // although the device reports gearVR, which is still the platform that toString() prints.
    engine.resources.setText("Config/Default",
        R"({"runtime": {"platform": "Daydream"}, "deployment": {"kestoVersion": "1", "stopId": 5, "locationId": 4}})");
    // Valid JSON that is not an object counts as a broken layer: it is logged, and the layers
    // after it still load.
    engine.resources.setText("Config/OS/Android", "[]");
    // The 3 stands where an object belongs. It must not wipe out the deployment values merged so
    // far, nor keep the content of the same layer from loading.
    engine.resources.setText("Config/Platform/Daydream", R"({"content": {"graphQLUrl": "daydream"}, "deployment": 3})");
    device.facts.vrPlatform = VrPlatform::gearVR;

    // Each key is judged alone. Version "2" replaces "1" and institutionId 3 is new, but "six" is
    // no number and 1e10 is too large for a 32-bit integer, so stopId stays 5 and locationId stays
    // 4 from the default layer.
    const Configuration& config = boot({.deployment = R"({"unknown": 1, "deployment": {"type": "Staging",
        "kestoVersion": "2", "stopId": "six", "locationId": 1e10, "institutionId": 3, "verticalType": " "}})"})
                                      .config;

    EXPECT_EQ(config.content.graphQLUrl, "daydream");
    EXPECT_EQ(config.deployment.institutionId, 3);
    EXPECT_EQ(config.deployment.locationId, 4);
    EXPECT_EQ(config.deployment.stopId, 5);
    EXPECT_EQ(config.deployment.kinesisStream, "analytics-dev");
    EXPECT_FALSE(config.deployment.isStandalone());
    EXPECT_EQ(config.toString(),
        "<Configuration: type: Staging, version: 2, target: Player, platform: GearVR, os: Android deployment: "
        "Kesto.Configuration.Deployment>");
    // The one severe entry belongs to the Android layer, so the ill-typed values and the unknown
    // key add none at that level.
    EXPECT_EQ(log.count("[Severe]"), 1);
    EXPECT_TRUE(log.contains("(Core) [Severe]: Error loading Config/OS/Android: "));
}

TEST_F(ConfigurationTest, TheBootGoesOnWithoutAUsableDeployment)
{
    int errors = 0;
    // The four texts stand for no file, an empty file, JSON that is cut short, and valid JSON that
    // is not an object.
    for (const auto& text : std::vector<std::optional<std::string>>{std::nullopt, "", "{\"deployment\": {", "7"}) {
        EXPECT_TRUE(boot({.deployment = text}).config.deployment.isStandalone());
        // The log is kept across boots, so the expected count climbs from 1 to 4, one error for
        // each text.
        EXPECT_EQ(log.count(format("Error loading {0}/Deployment.json: ", device.facts.assetsFolder)), ++errors);
        shutDown();
    }
}

TEST_F(ConfigurationTest, TheDeploymentIsFetchedWhenTheAssetsLieBehindAUrl)
{
    Sample::Server server;
    // The server shows its own certificate, which the network policy has to accept before the boot
    // makes its request.
    host.networkPolicy().trustedCertificate = server.certificateFile();
    server.route("/assets/Deployment.json", Sample::Reply{.body = R"({"deployment": {"stopId": 9}})"});

    device.facts.assetsFolder = server.url("/assets");
    // No deployment text is given to the harness, so the 9 has come over the network from the
    // route above.
    EXPECT_EQ(boot({.deployment = std::nullopt}).config.deployment.stopId, 9);
    shutDown();

    device.facts.assetsFolder = server.url("/nowhere");
    // A 404 is handled like a missing file: the boot completes and stopId keeps its default of 0.
    EXPECT_EQ(boot({.deployment = std::nullopt}).config.deployment.stopId, 0);
    EXPECT_TRUE(log.contains("/nowhere/Deployment.json: status 404"));
}

TEST_F(ConfigurationTest, MemoryDecidesQualityAndOfflineMode)
{
    // The limit is 1024 megabytes and belongs to the upper side. One megabyte less lowers all
    // three qualities, though panorama textures drop only to Medium, and turns offline mode off.
    for (const int megabytes : {1023, 1024}) {
        const bool isEnough = megabytes == 1024;
        device.facts.memoryMegabytes = megabytes;
        const Configuration& config = boot().config;
        EXPECT_EQ(nameOf(config.runtime.deviceQuality()), isEnough ? "High" : "Low");
        EXPECT_EQ(nameOf(config.content.panoTextureQuality()), isEnough ? "High" : "Medium");
        EXPECT_EQ(nameOf(config.content.panoVideoQuality()), isEnough ? "High" : "Low");
        EXPECT_EQ(core().globalState.offlineEnabled.value(), isEnough);
        shutDown();
    }
}

TEST_F(ConfigurationTest, TheRegistrationPageCarriesTheDeviceWhenItIsKnown)
{
    const auto& user = boot({.deployment = R"({"deployment": {"webHost": "https://tours.test"}})"}).config.user;
    EXPECT_EQ(user.registrationUrl(1, 2, ""), "https://tours.test/registration/1/2?skipPrompt=1");
    // The ampersand has to arrive as %26, or the server would read "b" as a parameter of its own.
    // An empty key leaves the parameter out altogether.
    EXPECT_EQ(user.registrationUrl(1, 2, "a&b"), "https://tours.test/registration/1/2?skipPrompt=1&userkey=a%26b");
}

TEST_F(PersistentValuesTest, TheFirstStartWritesTheDefaultsForTheOwnerAlone)
{
    device.facts.region = "GB";
    EXPECT_TRUE(boot().config.runtime.isGDPRProtected());
    // The text is compared whole, so key order, indentation and the nulls for unset values are
    // part of the expectation. The locale is taken from the device's region.
    EXPECT_EQ(Files::read(file), R"({
    "storageMode": "Permanent",
    "downloadMode": "Proactive",
    "userWantsOfflineMode": true,
    "diskSpaceRequirement": 1024,
    "hasSeenActNow": false,
    "hasRegistered": false,
    "hasSeenRegistration": false,
    "launchCount": 0,
    "pellmarkSessionId": null,
    "pellmarkCookie": null,
    "locale": "GB"
})");
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(PersistentValuesTest, WhatIsStoredHoldsOverTheDeviceAndLastsToTheNextBoot)
{
    device.facts.region = "DE";
    // store() gives back an error that tests false on success. The count is of the wrong type on
    // purpose: it falls back to 0 while the value beside it is still read.
    ASSERT_FALSE(Files::store(file, R"({"hasRegistered": true, "launchCount": "many", "locale": "de"})"));
    // The stored "de" wins over the device's "DE" and is used as it stands, which makes the answer
    // false.
    EXPECT_FALSE(boot().config.runtime.isGDPRProtected());
    core().config.content.setDownloadMode(DownloadMode::background);
    // A lone 0xff byte cannot occur in UTF-8, and the JSON library refuses by default to write it.
    // The save must succeed all the same, so only the readable start is compared after the next
    // boot.
    core().config.user.setPellmarkCookie("not UTF-8: \xff");
    shutDown();

    const Configuration& config = boot().config;
    EXPECT_TRUE(config.user.hasRegistered());
    EXPECT_EQ(config.user.launchCount(), 0);
    EXPECT_EQ(config.content.downloadMode(), DownloadMode::background);
    EXPECT_TRUE(config.user.pellmarkCookie().value().starts_with("not UTF-8"));
}

TEST_F(PersistentValuesTest, AnUnreadableFileIsMovedAside)
{
    ASSERT_FALSE(Files::store(file, R"({"hasRegistered": tr)"));
    EXPECT_FALSE(boot().config.user.hasRegistered());
    EXPECT_EQ(Files::read(file.string() + ".unreadable"), R"({"hasRegistered": tr)");
    // The same boot has already written fresh defaults under the old name, while the damaged text
    // is kept word for word beside it.
    EXPECT_EQ(stored()["hasRegistered"], false);
    EXPECT_TRUE(log.contains("was moved aside"));
}

TEST_F(PersistentValuesTest, ASaveThatFailsAtAnyStepLeavesTheOldFile)
{
    auto& user = boot().config.user;
    for (int failingStep = 0; failingStep < 2; ++failingStep) {
        // The gate is asked before each step of a save and counts from 0 in every round, so the
        // first round fails the first step and the second round lets that pass and fails the next.
        const Files::WriteGate fullDisk([&, step = 0](const std::filesystem::path&) mutable {
            return step++ == failingStep ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
        });
        user.setLaunchCount(7);
        // The new value holds in memory although it could not be saved. The second round sets the
        // same 7 again and must still try to save, or the error count would stay at 1.
        EXPECT_EQ(user.launchCount(), 7);
        EXPECT_EQ(stored()["launchCount"], 0);
        EXPECT_EQ(log.count("Error saving"), failingStep + 1);
    }
}

// The alias gives this test a suite name of its own, by which it can be picked out for a run.
TEST_F(PersistentValuesThreaded, WorkersAndTheMainThreadSaveSideBySide)
{
    auto& user = boot().config.user;
    for (int round = 1; round <= 20; ++round) {
        core().workPool.dispatch(core().workPool, [&user] { user.setPellmarkCookie(std::string(100, 'c')); });
        user.setLaunchCount(round);
        // In the first rounds no worker may have run yet, so an unset cookie is accepted; a set
        // one must be complete.
        EXPECT_EQ(user.pellmarkCookie().value_or(std::string(100, 'c')).size(), 100u);
        // The setter returns only when its value is on disk, and the file must parse at this
        // moment even if a worker is saving too.
        EXPECT_EQ(stored()["launchCount"], round);
    }
    shutDown();
    // The last cookie can be relied on only after shutDown(), since until then a dispatched job
    // may still be waiting.
    EXPECT_EQ(stored()["pellmarkCookie"], std::string(100, 'c'));
}

} // namespace Kesto
