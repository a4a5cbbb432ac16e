#include "engine/render/Camera.h"
#include "journeys/Cards.h"
#include "presentation/widgets/AssetPicture.h"
#include "support/Journey.h"

#include <cstdlib>

namespace Kesto::Testing {
namespace {

using namespace Tour;
using MVC::UIType;

constexpr int clockPhoto = 2001;

/// Walks to the views that the README shows. With KESTO_SCREENSHOTS naming a folder, each view is saved there as a PNG
/// (tools/screenshots does that on the full-size media); without, the walk alone keeps the tool from breaking.
struct ScreenshotJourney : testing::Test, Journey {
    ~ScreenshotJourney() override { Core::shutDown(); }

    /// Once the view is at rest and its photos have come, or have had their time.
    void take(const std::string& name)
    {
        waitForRest();
        const auto hasEveryPicture = [this] {
            bool hasAll = true;
            root().forEachLive<AssetPicture>([&](const AssetPicture& picture) { hasAll &= picture.hasPicture(); });
            return hasAll;
        };
        if (!playUntil(hasEveryPicture, 10))
            ADD_FAILURE() << "A photo of the " << name << " never came";
        play(2);
        if (const char* folder = std::getenv("KESTO_SCREENSHOTS"))
            saveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }

    Node& hotspot(int id) { return widget("Hotspot " + std::to_string(id)); }
};

TEST_F(ScreenshotJourney, TheTour)
{
    start();
    waitFor(UIType::sceneNavigation);
    take("locations");

    tap(cardOf(widget("CardFlow2DAnimatorPrefab"), 0));
    waitForStop(greatCourt);
    // A quick turn hides the heads-up display, and a tap on the scene brings it back.
    turnTo(-35, -5);
    play(1);
    tap(Vec2(640, 80));
    take("stop");

    turnTo(-60, -10);
    lookAt(hotspot(clockPhoto));
    play(1.5);
    tap(hotspot(clockPhoto));
    waitFor(UIType::hotspot);
    take("hotspot");
    waitFor([&] { return canTap("Modal/Close"); });
    tap("Modal/Close");
    waitForClosed(UIType::hotspot);

    waitFor([&] { return canTap("Info"); });
    tap("Info");
    waitFor(UIType::sceneDetail);
    take("details");
    tap("SceneDetails2DUIPrefab/Close");
    waitForClosed(UIType::sceneDetail);

    waitFor([&] { return canTap("VR"); });
    tap("VR");
    waitFor([&] { return Camera::main()->isStereo && !isCovered(); });
    // Between the hotspots, so that the gaze opens none.
    turnTo(-20, -5);
    take("vr");
}

TEST_F(ScreenshotJourney, TheInstitutionBrowser)
{
    start({.deployment = Sample::Deployment::multiInstitution});
    waitFor(UIType::institutionBrowser);
    take("institutions");
}

} // namespace
} // namespace Kesto::Testing
