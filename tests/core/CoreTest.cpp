/*
 * Checks the life of a Core from boot to end, and the services that hang on it: network status,
 * the injector's helpers, the idle communicator and file deletion. The harness boots the core and
 * drives its frames, while the tests act as the surroundings by changing device facts or
 * connectivity and by calling update() themselves. Device values that the start depends on are set
 * before boot().
 */
#include "core/Core.h"

#include "core/ComponentSettings.h"
#include "core/IExperience.h"
#include "core/Injector.h"
#include "engine/Files.h"
#include "engine/render/Material.h"
#include "kernel/KestoException.h"
#include "kernel/Platform.h"
#include "kernel/VLogger.h"
#include "support/CoreHarness.h"

#include <gtest/gtest.h>

namespace Kesto {

namespace {

// Serves as listener and as experience at once and writes both kinds of call into one string, so
// the order between the two interfaces can be compared too.
struct CallLog final : ILifecycle, IExperience {
    void registerHandlers() override { calls += "handlers "; }
    void shutDown() override { calls += "shutDown "; }
    // Reads the core's state during the call. The expected "Created->Running" therefore shows that
    // listeners are told before the core takes on the new state.
    void transitionToState(LifecycleState state) override { calls += format("{0}->{1} ", core().state(), state); }
    void awake() override { calls += "awake "; }
    void lowMemoryWarning() override { calls += "lowMemory "; }
    void coreWillEnd() override { calls += "end"; }

    std::string calls;
};

struct CoreTest : testing::Test, Testing::CoreHarness {};

} // namespace

TEST_F(CoreTest, TellsItsListenersAndTheExperienceOfEachStep)
{
    const auto listener = std::make_shared<CallLog>();
    // The hook runs while the core is booting, early enough for the listener to be told to
    // register its handlers.
    boot({.adjust = [&](Core& booting) {
        booting.experience = listener;
        booting.registerLifecycleListener(*listener);
    }});
    core().transitionToState(LifecycleState::running);
    core().lowMemoryWarning();
    EXPECT_TRUE(device.isKeptAwake);

    // Without a masterController the call throws and leaves the core alive. With the pointer set,
    // the next call ends it, and the log must show shutDown before the end and each of them once.
    EXPECT_THROW(Core::shutdownMasterController(), KestoException);
    core().masterController = reinterpret_cast<MVC::MasterController*>(listener.get());
    Core::shutdownMasterController();
    EXPECT_EQ(listener->calls, "handlers Created->Running awake lowMemory shutDown end");
    EXPECT_EQ(Core::instance(), nullptr);
    frames();
}

TEST_F(CoreTest, ASecondBootLeavesTheFirstCore)
{
    const Core* first = &boot();
    launch();
    frames(3);
    // The second start fails inside the engine's frames and not at launch(), so its message is
    // collected from the harness. The first core stays in place and the engine goes on running.
    EXPECT_EQ(takeExceptions(), std::vector<std::string>{"Duplicate Core.boot() calls"});
    EXPECT_EQ(Core::instance(), first);
    EXPECT_FALSE(engine.exitStatus());
}

TEST_F(CoreTest, TheNetworkStatusFollowsTheVerifierFromTheStart)
{
    // Set before the boot, so that the very first status is already offline and not undefined.
    setNetwork(Reachability::notReachable);
    boot({.deployment = R"({"deployment": {"connectivityUrl": "http://127.0.0.1/204"}})"});
    EXPECT_EQ(core().networkStatus.value(), NetworkStatus::offline);
    EXPECT_EQ(connectivity.probeUrl, "http://127.0.0.1/204");

    using enum Connectivity::Status;
    // A verified connection alone is not enough: the reachability then decides between cellular,
    // online and offline. While verification is pending or has failed, the status is undefined
    // even on a local network.
    const struct {
        Connectivity::Status status;
        Reachability reachability;
        NetworkStatus expected;
    } steps[] = {
        {netVerified, Reachability::carrierDataNetwork, NetworkStatus::cellular},
        {mismatch, Reachability::localAreaNetwork, NetworkStatus::undefined},
        {pendingVerification, Reachability::localAreaNetwork, NetworkStatus::undefined},
        {netVerified, Reachability::localAreaNetwork, NetworkStatus::online},
        {netVerified, Reachability::notReachable, NetworkStatus::offline},
    };
    for (const auto& [status, reachability, expected] : steps) {
        // The reachability has to change first, because the status is worked out when the verifier
        // reports.
        device.network = reachability;
        connectivity.setStatus(status);
        EXPECT_EQ(core().networkStatus.value(), expected);
        EXPECT_EQ(core().currentNetworkStatus(), expected);
    }
    // Five entries come from the offline status at boot plus four changes. The step from mismatch
    // to pending keeps the status undefined and logs nothing.
    EXPECT_EQ(log.count("Network status changed: "), 5);
}

TEST_F(CoreTest, TheRoutineHelperIsMadeOnceAndEndsWithTheCore)
{
    Lazy<RoutineHelper>& helper = boot().injector->routineHelper;
    EXPECT_FALSE(helper.hasValue());
    const Handle<RoutineHelper> first = helper.value();
    // Asking again gives the same object, not a second helper.
    EXPECT_EQ(&helper.value(), first.get());

    helper.destroy();
    const Handle<RoutineHelper> second = helper.value();
    // The old helper's handle is checked only after a frame has passed, and the new helper must
    // survive that frame. It ends with the core.
    frames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    shutDown();
    EXPECT_FALSE(second);
}

TEST_F(CoreTest, TheInjectorsHelpersTakeOneStepAnUpdate)
{
    Injector& injector = *boot().injector;
    std::string done;
    injector.threadHelper.add({*this, [&] { done += "a"; }});
    injector.threadHelper.add({*this, [&] { done += "b"; }});
    // One job runs for each update, in the order added. The third update finds the queue empty and
    // changes nothing.
    for (const char* expected : {"a", "ab", "ab"}) {
        injector.threadHelper.update();
        EXPECT_EQ(done, expected);
    }

    device.acceleration = 1;
    // The helper is first asked for while the device reads 1. A single update with a reading of 10
    // then moves y only to 2, because the value is smoothed.
    Accelerometer& accelerometer = injector.accelerometer.value();
    device.acceleration = 10;
    accelerometer.update();
    EXPECT_NEAR(accelerometer.y, 2, 1e-4);
}

TEST_F(CoreTest, OnlyTheFirstReadOfTheIdleBridgesDataSetsTheLogLevel)
{
    ICommunicator& bridge = *boot().communicator;
    EXPECT_EQ(bridge.data().toString(), "Sphere Texture Resolution: Large\nVideo Resolution: 2880\n");
    EXPECT_EQ(VLogger::activeLevel(), LogLevel::debug);
    // Changing the level by hand makes a second effect visible: were data() to set it again, it
    // would be back at debug.
    VLogger::setActiveLevel(LogLevel::info);
    bridge.data();
    EXPECT_EQ(VLogger::activeLevel(), LogLevel::info);
}

TEST_F(CoreTest, ImageSettingsGiveAnImageTheirMaterial)
{
    ImageSettings settings;
    settings.material = std::make_shared<Material>();
    Image& image = engine.root().addChild("Image").add<Image>();
    settings.apply(image);
    EXPECT_EQ(image.material, settings.material);
}

TEST_F(CoreTest, AnIOSPlayerDeletesAFileThatHasNoSecondName)
{
    device.facts.kind = DeviceKind::iOS;
    boot();
    const auto file = storageRoot() / "file";
    ASSERT_FALSE(Files::store(file, "bytes"));
    // The result is false both when the file is removed and when it is already gone, so only
    // exists() shows that the deletion took place.
    EXPECT_FALSE(Platform::deleteFile(file));
    EXPECT_FALSE(exists(file));
    EXPECT_FALSE(Platform::deleteFile(file));
}

} // namespace Kesto
