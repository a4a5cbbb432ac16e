#include "app/TestHarness.h"

#include "core/Core.h"
#include "kernel/VLogger.h"

namespace Kesto {

void TestHarness::runTests()
{
    core().mainQueue.dispatch(core(), [] { VLogger::setActiveLevel(LogLevel::trace); });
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
