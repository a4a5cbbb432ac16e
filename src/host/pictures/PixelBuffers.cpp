#include "host/pictures/PixelBuffers.h"

#include <utility>

namespace Kesto::Host {

namespace {

constexpr std::size_t smallestWorthKeeping = std::size_t{4} << 20;

} // namespace

struct PixelBuffers::Loan {
    ~Loan()
    {
        if (const auto home = shelf.lock(); home && buffer.size >= smallestWorthKeeping) {
            std::scoped_lock lock(home->mutex);
            std::swap(home->spare, buffer);
        }
    }

    std::weak_ptr<Shelf> shelf;
    Buffer buffer;
};

std::shared_ptr<std::uint8_t> PixelBuffers::take(std::size_t size)
{
    const auto loan = std::make_shared<Loan>();
    loan->shelf = shelf;
    {
        // A thumbnail must not carry off a panorama's buffer: it may keep it until it is first drawn.
        std::scoped_lock lock(shelf->mutex);
        if (size <= shelf->spare.size && size > shelf->spare.size / 2)
            std::swap(shelf->spare, loan->buffer);
    }
    if (!loan->buffer.bytes)
        loan->buffer = {std::make_unique_for_overwrite<std::uint8_t[]>(size), size};
    return {loan, loan->buffer.bytes.get()};
}

} // namespace Kesto::Host
