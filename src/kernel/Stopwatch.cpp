#include "kernel/Stopwatch.h"

#include "engine/Engine.h"
#include "engine/ports/Clock.h"
#include "kernel/Format.h"

namespace Kesto {

namespace {

double now()
{
    return engine().ports.clock->seconds();
}

} // namespace

Stopwatch::Stopwatch()
    : startTime(now())
{
}

void Stopwatch::reset()
{
    startTime = now();
}

float Stopwatch::elapsedSeconds() const
{
    return static_cast<float>(now() - startTime);
}

float Stopwatch::deltaStartTime(const Stopwatch& other) const
{
    return static_cast<float>(startTime - other.startTime);
}

std::string Stopwatch::elapsedTime() const
{
    return format("{0:0.00} ms", (now() - startTime) * 1000);
}

std::string Stopwatch::lapTime()
{
    std::string lap = elapsedTime();
    reset();
    return lap;
}

} // namespace Kesto
