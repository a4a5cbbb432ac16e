/*
 * Switches the view between flat and stereo and checks its direction, its picture and whether a
 * finger still pans it. Each switch is awaited until the camera has changed and no cover hides the
 * scene, since a screenshot taken earlier would show the cover.
 */
#include "bus/InputMessages.h"
#include "engine/render/Camera.h"
#include "support/Journey.h"

namespace Kesto::Testing {

using namespace Notify;
using namespace Tour;

namespace {

struct InputJourney : testing::Test, Journey {
    void waitForView(bool isStereo, Where where = Where::current())
    {
        waitFor([&] { return Camera::main()->isStereo == isStereo && !isCovered(); }, where);
    }

    /// A patch of the panorama beside the reticle, around the middle of a view.
    static Color patchOf(const Screenshot& picture, float middleX)
    {
        // For a middle of 320 the patch runs from 360 to 460.
        return picture.average({{middleX + 40, 400}, {middleX + 140, 500}});
    }
};

TEST_F(InputJourney, TheViewGoesIntoStereoAndComesBackFacingTheSameWay)
{
    startAt(cherryWalk);
    drag({900, 360}, {400, 360});
    play(2);
    const Vec3 facing = Camera::main()->node().forward();
    const Screenshot flat = screenshot();

    post<ChangeViewMode>(ViewMode::vr);
    waitForView(true);
    const Screenshot stereo = screenshot();
    // These are the middles of the two halves of a screen 1280 wide; both must match the flat
    // picture around 640.
    for (const float eye : {320.0f, 960.0f})
        EXPECT_TRUE(looksLike(patchOf(stereo, eye), patchOf(flat, 640), 0.01f));
    drag({900, 360}, {400, 360});
    EXPECT_LT(glm::distance(Camera::main()->node().forward(), facing), 0.001f) << "a finger no longer pans";

    display.headRotation = fromEuler({0, 70, 0});
    frames();
    EXPECT_LT(screenshot().likenessTo(stereo), 30) << "the very next frame shows the turn";

    key(Key::escape);
    waitForView(false);
    // The turn of the head adds to the direction reached by dragging and survives the return to
    // flat.
    EXPECT_LT(glm::distance(Camera::main()->node().forward(), fromEuler({0, 70, 0}) * facing), 0.001f);
    EXPECT_TRUE(showsPanorama(Sample::Shots::cherryWalk));
}

TEST_F(InputJourney, ATourRestartedFromVRModeBeginsFlatAndTakesTouches)
{
    startAt(cherryWalk);
    post<ChangeViewMode>(ViewMode::vr);
    waitForView(true);
    // Turns away first, so that facing straight ahead after the restart proves a reset.
    turnTo(120);

    startAt(cherryWalk);
    EXPECT_FALSE(Camera::main()->isStereo);
    EXPECT_NEAR(Camera::main()->node().forward().z, 1, 0.001f);
    drag({900, 360}, {400, 360});
    play(1);
    EXPECT_GT(Camera::main()->node().forward().x, 0.5f);
}

} // namespace

} // namespace Kesto::Testing
