/*
 * Answers two self-tests. One logs its text and finishes at once. The other fills a grid from cell
 * (0, 0) by direct calls, on a queue of its own or on the work pool; whoever counts off the last
 * cell returns the request to the service, and the handler's second run finishes it.
 */
#include "services/TestService.h"

#include "core/Core.h"
#include "kernel/KestoException.h"
#include "kernel/VLogger.h"

namespace Kesto::Services {

namespace {

using Mode = TestService::WavefrontTestRequest::Mode;

std::size_t cellCount(int width)
{
    if (width < 1)
        throw KestoException("Invalid wavefront width: {0}", width);
    // Widened before multiplying: a width of 50,000 gives 2,500,000,000 cells, too many for a
    // 32-bit int.
    return static_cast<std::size_t>(width) * width;
}

} // namespace

TestService::TestOnceRequest::TestOnceRequest(std::string output)
    : outputString(std::move(output))
{
}

// The cells start at zero, which marks them untouched. `array` is declared before `cellsLeft`,
// which takes its size.
TestService::WavefrontTestRequest::WavefrontTestRequest(Mode spreadMode, int side)
    : mode(spreadMode)
    , width(side)
    , array(cellCount(side))
    , cellsLeft(array.size())
{
}

std::string TestService::WavefrontTestRequest::arrayStringRep() const
{
    constexpr int widestShown = 10;
    if (width > widestShown)
        return "[Matrix too big]\n";

    std::string text;
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < width; ++x)
            text += format("[{0,6}]", cell(x, y));
        text += '\n';
    }
    return text;
}

TestService::TestService(Manager& manager)
    : Service(ServiceName::test, manager)
{
}

void TestService::registerEndpointHandlers()
{
    registerEndpointHandler(&TestService::handleTestOnceRequest);
    registerEndpointHandler(&TestService::handleWavefrontTestRequest);
}

bool TestService::handleTestOnceRequest(const std::shared_ptr<TestOnceRequest>& request)
{
    VLogger::trace(LogCategory::services, "Handled TestOnceRequest: {0}", request->outputString);
    return true;
}

bool TestService::handleWavefrontTestRequest(const Wavefront& request)
{
    if (request->cellsLeft == 0) {
        // Destroys the request's queue, if it had one, on the services thread.
        wavefrontQueues.erase(request);
        return true;
    }
    WorkQueue* ownQueue = nullptr;
    if (request->mode == Mode::workQueue)
        ownQueue = &wavefrontQueues.try_emplace(request, "WavefrontTestRequest").first->second;
    processCell(request, ownQueue, 0, 0);
    return false;
}

void TestService::processCell(const Wavefront& request, WorkQueue* ownQueue, int x, int y)
{
    const auto value = static_cast<std::uint32_t>(x + y + 1);
    // Cell (1, 1) is reached from both (0, 1) and (1, 0); the exchange lets only the first arrival
    // go on, so each cell is counted once.
    if (std::uint32_t untouched = 0; !request->array[request->indexOf(x, y)].compare_exchange_strong(untouched, value))
        return;
    VLogger::trace(LogCategory::test, "Wavefront: Processing [{0},{1}] = {2}", x, y, value);

    // With width 2 in recursive mode, the cells count off as (1, 1), (1, 0), (0, 1), (0, 0).
    if (x < request->width - 1)
        continueWith(request, ownQueue, x + 1, y);
    if (y < request->width - 1)
        continueWith(request, ownQueue, x, y + 1);
    // The far corner is not always the last cell to be reached.
    if (--request->cellsLeft == 0)
        returnToService(request);
}

void TestService::continueWith(const Wavefront& request, WorkQueue* ownQueue, int x, int y)
{
    if (request->mode == Mode::recursive)
        return processCell(request, ownQueue, x, y);
    WorkQueue& queue = ownQueue ? *ownQueue : core().workPool.getWorkQueue();
    // The task's copy of `request` keeps the grid alive until it has run.
    queue.dispatch(*this, [this, request, ownQueue, x, y] { processCell(request, ownQueue, x, y); });
}

} // namespace Kesto::Services
