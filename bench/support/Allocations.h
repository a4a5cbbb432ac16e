#pragma once

#include <functional>

namespace Kesto::Bench {

/// How often, on average, `job` takes memory from the heap on the calling thread once it has warmed up.
double allocationsPerRun(const std::function<void()>& job);

} // namespace Kesto::Bench
