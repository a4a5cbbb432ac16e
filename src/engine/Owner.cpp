#include "engine/Owner.h"

namespace Kesto {

Owner::Owner()
    : generation(std::make_shared<std::atomic<std::uint64_t>>(0))
{
}

Owner::Owner(const Owner&)
    : Owner()
{
}

Owner& Owner::operator=(const Owner&) // NOLINT(bugprone-unhandled-self-assignment): an owner stays itself
{
    return *this;
}

Owner::~Owner()
{
    dropCallbacks();
}

Lifetime Owner::lifetime() const
{
    Lifetime life;
    life.current = generation;
    life.generation = generation->load(std::memory_order_acquire);
    return life;
}

void Owner::dropCallbacks()
{
    generation->fetch_add(1, std::memory_order_release);
}

} // namespace Kesto
