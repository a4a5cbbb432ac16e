/*
 * Counts heap allocations by replacing the global operator new, which raises a counter of the
 * calling thread, and averages that count over many runs of a job.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocationCount = 0;
} // namespace

void* operator new(std::size_t size)
{
    ++allocationCount;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace Kesto::Bench {

double allocationsPerRun(const std::function<void()>& job)
{
    constexpr int runs = 10'000;
    const auto countAfterRuns = [&] {
        for (int run = 0; run < runs; ++run)
            job();
        return allocationCount;
    };
    // The first 10,000 runs fill whatever the job keeps, and their count is the base. If the
    // second pass adds 25,000 allocations, the result is 2.5 per run.
    const std::size_t warm = countAfterRuns();
    return double(countAfterRuns() - warm) / runs;
}

} // namespace Kesto::Bench
