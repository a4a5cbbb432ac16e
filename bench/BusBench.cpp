/*
 * Counts the allocations of posting to a single handler. The handler stores the alpha it receives
 * and the next post sends one minus that, so the value keeps changing.
 */
#include "bus/UIMessages.h"
#include "support/Allocations.h"
#include "support/CoreHarness.h"
#include "support/Figure.h"

namespace Kesto::Bench {

namespace {

double postAllocations()
{
    const Testing::BootedCore app;
    float alpha = 0;
    addHandler<Notify::FadeCamera>(app, [&](const Notify::FadeCamera& note) { alpha = note.alpha; });
    return allocationsPerRun([&] { post<Notify::FadeCamera>(1 - alpha, Cadence::normal); });
}

const Figure posting("Bus: a post with one handler", postAllocations, "allocations", atMost(0));

} // namespace

} // namespace Kesto::Bench
