#pragma once

#include "engine/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace Kesto::Testing {

/// Collects the log while it exists, and prints it if the test has failed or KESTO_TEST_LOG is set.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();

    std::vector<std::string> lines() const;
    /// How many lines hold `text`.
    int count(std::string_view text) const;
    bool contains(std::string_view text) const { return count(text) > 0; }

private:
    mutable std::mutex mutex;
    std::vector<std::string> captured;
    LogSink previousSink;
};

} // namespace Kesto::Testing
