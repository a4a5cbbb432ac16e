#include "bus/InputMessages.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "support/CrowdedStop.h"
#include "support/Figure.h"
#include "support/Journey.h"
#include "vr/CalledUpPanel.h"
#include "vr/navigation/Main3DUINavigationView.h"

namespace Kesto::Bench {

namespace {

/// Until the frame loop has drawn the picture that it then stays at.
double framesUntilATurnShows()
{
    Testing::Journey app;
    app.startAt(Testing::Tour::cherryWalk);
    post<Notify::ChangeViewMode>(ViewMode::vr);
    app.play(5);
    app.engine.renderer().drawsEveryFrame = true;
    app.frames();

    constexpr int watchedFrames = 30;
    const auto shown = [&] { return app.display.readPixels(app.display.screenArea()); };
    app.display.headRotation = fromEuler({0, 30, 0});
    auto picture = shown();
    int lastChange = watchedFrames;
    for (int frame = 1; frame <= watchedFrames; ++frame) {
        app.frames();
        if (const auto previous = std::exchange(picture, shown()); previous != picture)
            lastChange = frame;
    }
    return lastChange;
}

/// Both eyes, with the hotspots ahead and the navigation panel below them, over the bare sphere's picture.
void stereoFrameWithThePanel(benchmark::State& state)
{
    // Low enough that both rows of hotspots and the panel lie in view, and the gaze on none of them.
    constexpr float pitch = 14;
    Testing::Journey app;
    app.server.editInstitution(crowdFirstStop);
    app.startAt(Testing::Tour::greatCourt);
    showBareSpherePicture(app);
    post<Notify::ChangeViewMode>(ViewMode::vr);
    app.waitFor([&] { return Camera::main()->isStereo && !app.isCovered(); });
    app.waitFor(MVC::UIType::main);

    // A look down builds the panel up; then it is held in view, as a gaze that rests on it would.
    app.play(1);
    for (float down = 0; down <= 30; down += 3)
        app.turnTo(0, down);
    app.play(3);
    app.turnTo(0, pitch);
    auto& panel = *app.root().getInChildren<MVC::Main3DUINavigationView>()->node().getInChildren<MVC::CalledUpPanel>();
    panel.appear();
    app.engine.renderer().drawsEveryFrame = true;
    app.frames(10);
    for (auto _ : state) {
        app.display.headRotation = fromEuler({pitch, 6 + 5 * std::sin(app.engine.time.now * 3), 0});
        app.frames();
    }
    if (!panel.isInitted || !panel.group->node().isActiveInHierarchy() || app.isOpen(MVC::UIType::hotspot)
        || !app.root().find("Hotspot 9011"))
        state.SkipWithError("The panel had gone, or a hotspot had opened");
}

const Figure headLatency("A head movement in VR shows after", framesUntilATurnShows, "frames", atMost(1));
const Figure stereo(
    "Stereo frame with the navigation panel and 12 hotspots", stereoFrameWithThePanel, bareSphere(), atMost(3.5));

} // namespace

} // namespace Kesto::Bench
