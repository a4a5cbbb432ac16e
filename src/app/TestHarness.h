#pragma once

#include "engine/Component.h"

namespace Kesto {

/// The self-test that a core runs at its move to Running when `runTestsOnstartup` is set.
class TestHarness {
public:
    static void runTests();
};

/// Drives a core that was booted without a run loop, with the self-test turned on.
class TestGameLoop final : public Component {
private:
    void start() override;
    void update() override;
};

} // namespace Kesto
