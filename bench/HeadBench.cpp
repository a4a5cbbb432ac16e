#include "bus/InputMessages.h"
#include "engine/render/SceneRenderer.h"
#include "support/Figure.h"
#include "support/Journey.h"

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

const Figure headLatency("A head movement in VR shows after", framesUntilATurnShows, "frames", atMost(1));

} // namespace

} // namespace Kesto::Bench
