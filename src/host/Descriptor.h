#pragma once

#include <unistd.h>

namespace Kesto::Host {

/// An open file descriptor, or none.
class Descriptor {
public:
    explicit Descriptor(int number)
        : number(number)
    {
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor()
    {
        if (number >= 0)
            close(number);
    }

    const int number;
};

} // namespace Kesto::Host
