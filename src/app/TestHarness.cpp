#include "app/TestHarness.h"

#include "core/Core.h"
#include "kernel/PrimitiveExtensions.h"
#include "kernel/VLogger.h"

namespace Kesto {

void TestHarness::runTests()
{
    core().mainQueue.dispatch(core(), [] { VLogger::setActiveLevel(LogLevel::trace); });
}

void TestHarness::logRawData(const Services::StorageService::RawDataRequest& request)
{
    VLogger::info(
        LogCategory::test, "RawDataRequest finished with content length: {0:#,#}", request.dataAsString().size());
}

void TestHarness::logTestOnce(const Services::TestService::TestOnceRequest& request)
{
    VLogger::info(LogCategory::test, "Core Test Once completion (\"{0}\") called for request: {1}",
        request.outputString, request);
}

void TestHarness::logWavefront(const Services::TestService::WavefrontTestRequest& request)
{
    using Mode = Services::TestService::WavefrontTestRequest::Mode;
    const double side = request.width;
    const double units = request.mode == Mode::recursive ? side * side : 2 * side * (side - 1);
    const double time = request.processingTime();
    VLogger::info(LogCategory::test, "Wavefront: {0}", request.guid);
    VLogger::info(LogCategory::test, "Wavefront ({0}) [{1},{1}] = {2:#,#} completed in {3} ({4} / unit).\n{5}",
        request.mode, request.width, request.cell(request.width - 1, request.width - 1), request.processingTimeString(),
        time < 0 || units == 0 ? "N/A" : secondsString(time / units), request.arrayStringRep());
}

void TestGameLoop::start()
{
    core().runTestsOnstartup = true;
    core().transitionToState(LifecycleState::running);
    core().awake();
}

void TestGameLoop::update()
{
    core().update();
}

} // namespace Kesto
