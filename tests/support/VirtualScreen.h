#pragma once

#include "support/Program.h"
#include "support/Screenshot.h"
#include "support/TemporaryFolder.h"

namespace Kesto::Testing {

/// An X server of the test's own, with no window manager. It keeps real time.
class VirtualScreen {
public:
    explicit VirtualScreen(Vec2 size = {1280, 720});
    ~VirtualScreen();

    /// For the DISPLAY variable.
    const std::string& name() const { return displayName; }

    /// Runs xdotool with these arguments, whose points are pixels from the top left. Throws when that fails.
    void xdotool(const std::string& arguments) const;
    Screenshot screenshot() const;

private:
    TemporaryFolder folder;
    Process server;
    std::string displayName;
};

} // namespace Kesto::Testing
