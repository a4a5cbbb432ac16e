/*
 * Supplies smooth noise that repeats every 64 units, and a loop spread over threads. The eight
 * lattice values round a point are blended by noise, which fractalNoise sums at ever finer scales.
 * The loop waits for its workers before it returns.
 */
#include "recipe/Math.h"

#include <array>
#include <atomic>
#include <future>
#include <vector>

namespace Kesto::Sample {

namespace {

// A power of two, so masking with period - 1 wraps negative cells as well: -1 becomes 63.
constexpr int period = 64;

const auto lattice = [] {
    std::array<uint8_t, period * period * period> values{};
    for (uint32_t index = 0; index < values.size(); ++index)
        values[index] = uint8_t(scramble(index));
    return values;
}();

} // namespace

float noise(Vec point)
{
    // Truncation rounds down only above zero.
    const auto split = [](float coordinate) {
        // For -0.3 the cell is 0 - 1 = -1 and the rest 0.7.
        const int cell = int(coordinate) - (coordinate < 0);
        const float rest = coordinate - float(cell);
        return std::pair(cell, rest * rest * (3 - 2 * rest));
    };
    const auto [x, across] = split(point.x);
    const auto [y, above] = split(point.y);
    const auto [z, behind] = split(point.z);
    const auto row = [&](int rowY, int rowZ) {
        const uint8_t* values = &lattice[size_t((rowY & (period - 1)) * period + (rowZ & (period - 1))) * period];
        return mix(float(values[x & (period - 1)]), float(values[(x + 1) & (period - 1)]), across);
    };
    return mix(mix(row(y, z), row(y, z + 1), behind), mix(row(y + 1, z), row(y + 1, z + 1), behind), above) / 255;
}

float fractalNoise(Vec point, int octaves)
{
    float sum = 0.5f;
    float weight = 0.55f;
    for (int octave = 0; octave < octaves; ++octave, weight /= 2) {
        sum += weight * (noise(point) - 0.5f);
        // Each octave is turned, which hides the lattice.
        point = Vec(1.7f * point.x + 1.2f * point.z + 11, 2.1f * point.y + 5, 1.7f * point.z - 1.2f * point.x);
    }
    return sum;
}

void inParallel(int count, const std::function<void(int)>& work)
{
    // Workers draw their next index from here, so a slow item holds up one thread only. The work
    // runs in no fixed order and on several threads at once.
    std::atomic<int> next = 0;
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (int index = next++; index < count; index = next++)
                work(index);
        });
    }
    // Waits for each worker, and passes on an exception that the work has thrown.
    for (auto& worker : workers)
        worker.get();
}

} // namespace Kesto::Sample
