#include "kernel/Guid.h"

#include <random>

namespace Kesto {

std::string newGuid()
{
    constexpr char digits[] = "0123456789abcdef";
    thread_local std::mt19937_64 generator = [] {
        std::random_device entropy;
        std::seed_seq seed{entropy(), entropy(), entropy(), entropy(), entropy(), entropy()};
        return std::mt19937_64(seed);
    }();

    // Version 4: x is any digit, y one of 8, 9, a and b.
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x')
            place = digits[generator() % 16];
        else if (place == 'y')
            place = digits[8 + generator() % 4];
    }
    return guid;
}

} // namespace Kesto
