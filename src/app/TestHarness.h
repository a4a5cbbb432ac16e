#pragma once

#include "engine/Component.h"
#include "services/StorageService.h"
#include "services/TestService.h"

namespace Kesto {

/// The self-test that a core runs at its move to Running when `runTestsOnstartup` is set.
class TestHarness {
public:
    static void runTests();

    /// Completions that log a test request's result.
    static void logRawData(const Services::StorageService::RawDataRequest&);
    static void logTestOnce(const Services::TestService::TestOnceRequest&);
    static void logWavefront(const Services::TestService::WavefrontTestRequest&);
};

/// Drives a core that was booted without a run loop, with the self-test turned on.
class TestGameLoop final : public Component {
private:
    void start() override;
    void update() override;
};

} // namespace Kesto
