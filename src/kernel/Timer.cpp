#include "kernel/Timer.h"

#include "engine/Engine.h"
#include "kernel/KernelContext.h"

namespace Kesto {

Timer& Timer::init(std::string newLabel, float newDelay, int newRepeatCount, Action newAction)
{
    label = std::move(newLabel);
    delay = newDelay;
    repeatCount = newRepeatCount;
    action = std::move(newAction);
    return *this;
}

Timer& Timer::start()
{
    startTime = engine().time.now;
    fireCount = 0;
    isRunning = true;
    kernel().addFrameUpdateListener(*this, *this);
    return *this;
}

Timer& Timer::stop()
{
    isRunning = false;
    // A view may stop its timer at the end of the frame in which the core ended.
    if (KernelContext* context = KernelContext::current())
        context->removeFrameUpdateListener(*this);
    return *this;
}

Timer& Timer::reset()
{
    kernel().mainQueue.dispatch(*this, [this] { start(); });
    return *this;
}

void Timer::update()
{
    if (!isRunning || engine().time.now - startTime <= delay)
        return;

    // The action may replace itself or destroy the timer.
    const Lifetime self = lifetime();
    if (const Action running = action)
        running(*this);
    if (!self.isAlive())
        return;

    ++fireCount;
    if (repeatCount == forever || fireCount < repeatCount)
        startTime = engine().time.now;
    else
        stop();
}

} // namespace Kesto
