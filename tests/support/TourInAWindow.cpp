/*
 * Runs the program on a virtual screen and drives it from outside, by screenshots and mouse
 * clicks. Members are made in the order of their declaration, so the screen and the data folder
 * are there before the program starts, and outlive it. Waiting polls in real time.
 */
#include "support/TourInAWindow.h"

#include "kernel/Format.h"

#include <thread>

namespace Kesto::Testing {

namespace {

using namespace std::chrono_literals;

constexpr int screenHeight = 720;
/// Only a failing test waits this long.
constexpr auto patience = 60s;

} // namespace

TourInAWindow::TourInAWindow(const Sample::Server& server, const std::filesystem::path& deploymentFolder)
    : screen({1280, screenHeight})
    , program({"--assets", deploymentFolder, "--trust", server.certificateFile(), "--data", data.path, "--size",
                  "1280x720", "--network", "wifi", "--log-level", "Debug"},
          screen.name())
{
}

bool TourInAWindow::waitToShow(const Screenshot& view, Vec2 point)
{
    // The point must lie at least 16 pixels from every edge, as the average reads a square of 32
    // by 32 and throws outside the picture.
    const Rect around{point - 16.0f, point + 16.0f};
    return waitUntil([&](const Screenshot& seen) {
        return looksLike(seen.average(around), view.average(around), 0.01f) && seen.likenessTo(view) > 25;
    });
}

bool TourInAWindow::waitUntil(const std::function<bool(const Screenshot&)>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition(screen.screenshot())) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

void TourInAWindow::click(Vec2 point) const
{
    // xdotool counts from the top: a y of 20 becomes 700.
    screen.xdotool(format("mousemove {0} {1} click 1", int(point.x), screenHeight - int(point.y)));
}

} // namespace Kesto::Testing
