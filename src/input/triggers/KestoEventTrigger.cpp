/*
 * Notes the time of each pointer down and passes a click on if it follows soon enough.
 */
#include "input/triggers/KestoEventTrigger.h"

#include "core/Cadence.h"
#include "engine/Engine.h"
#include "kernel/VLogger.h"

namespace Kesto {

namespace {

constexpr float clickDelta = Cadence::quick;

} // namespace

void KestoEventTrigger::onPointerDown(const PointerEvent& event)
{
    EventTrigger::onPointerDown(event);
    downTime = engine().time.now;
}

void KestoEventTrigger::onPointerClick(const PointerEvent& event)
{
    // Subtracting as doubles before narrowing keeps short presses exact even when the clock is
    // large.
    const auto secondsDown = float(engine().time.now - downTime);
    VLogger::temp("{0}", secondsDown);
    // A press of exactly the limit is dropped.
    if (secondsDown < clickDelta)
        EventTrigger::onPointerClick(event);
}

} // namespace Kesto
