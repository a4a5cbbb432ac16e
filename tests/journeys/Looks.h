#pragma once

#include "support/Harness.h"

#include <cstdlib>
#include <string>

namespace Kesto::Testing {

/// The window sizes in which every screen is looked at: the usual, a large one and a long, narrow phone.
inline constexpr Vec2 lookedAtSizes[]{{1280, 720}, {1920, 1080}, {2400, 1080}};

/// With KESTO_LOOKS naming a folder, saves the screen there to be looked at, under its size and `name`.
inline void saveLook(Harness& harness, const std::string& name)
{
    const char* folder = std::getenv("KESTO_LOOKS");
    if (!folder)
        return;
    const Vec2 size = harness.display.screenSize();
    harness.saveScreenshot(std::filesystem::path(folder)
        / (std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)) + "-" + name + ".png"));
}

} // namespace Kesto::Testing
