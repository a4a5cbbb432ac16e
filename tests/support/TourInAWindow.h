#pragma once

#include "server/SampleServer.h"
#include "support/VirtualScreen.h"

namespace Kesto::Testing {

/// The real program in a window that fills a virtual screen, with a data folder of its own.
class TourInAWindow {
public:
    TourInAWindow(const Sample::Server&, const std::filesystem::path& deploymentFolder);

    /// Watches the screen until it looks like `view`, and closely so around `point`. False if it never does.
    [[nodiscard]] bool waitToShow(const Screenshot& view, Vec2 point);
    [[nodiscard]] bool waitUntil(const std::function<bool(const Screenshot&)>& condition);
    /// In pixels from the bottom left, like a screenshot's points.
    void click(Vec2 point) const;

    VirtualScreen screen;
    TemporaryFolder data;
    Program program;
};

} // namespace Kesto::Testing
