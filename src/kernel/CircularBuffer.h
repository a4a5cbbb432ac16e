/*
 * A ring over storage of fixed size, in which `head` is the slot of the oldest element and `slot`
 * turns an age index into a storage index. Appending fills the free slots first and then replaces
 * the oldest element.
 */
#pragma once

#include "kernel/Format.h"

#include <vector>

namespace Kesto {

/// Keeps the last `capacity` elements; index 0 is the oldest.
template<typename T>
class CircularBuffer {
public:
    explicit CircularBuffer(std::size_t capacity)
        : storage(capacity)
    {
        if (capacity < 2)
            throw std::out_of_range("size");
    }

    std::size_t length() const { return count; }

    void append(T element)
    {
        // In a full buffer this slot is `head` itself. With capacity 3 holding a, b, c, appending
        // d overwrites a in slot 0 and moves `head` to 1, so index 0 is now b.
        storage[slot(count)] = std::move(element);
        if (count < storage.size())
            ++count;
        else
            head = slot(1);
    }

    const T& operator[](std::size_t index) const
    {
        if (index >= count)
            throw std::out_of_range("index");
        return *storage[slot(index)];
    }

    void set(std::size_t index, T element) { storage[slot(index)] = std::move(element); }

    void clear() { *this = CircularBuffer(storage.size()); }

    std::string debugString() const
    {
        // Shows `head` and the next slot to write, then the elements in storage order, not by age.
        std::string text = format("[{0},{1}]: ", head, slot(count));
        for (const auto& element : storage)
            text.append(element ? toText(*element) : "(null)").append(" ");
        return text;
    }

private:
    std::size_t slot(std::size_t index) const { return (head + index) % storage.size(); }

    std::vector<std::optional<T>> storage;
    std::size_t head = 0;
    std::size_t count = 0;
};

} // namespace Kesto
