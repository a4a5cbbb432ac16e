/*
 * Takes over the log sink for the object's lifetime and keeps the lines under a mutex, since they
 * may come from several threads.
 */
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Kesto::Testing {

CapturedLog::CapturedLog()
{
    previousSink = redirectLog([this](std::string_view line) {
        const std::lock_guard lock(mutex);
        captured.emplace_back(line);
    });
}

CapturedLog::~CapturedLog()
{
    // The old sink goes back first; otherwise printing would append to the very vector that the
    // loop is walking.
    redirectLog(std::move(previousSink));
    if (testing::Test::HasFailure() || std::getenv("KESTO_TEST_LOG")) {
        for (const auto& line : captured)
            writeLog(line);
    }
}

std::vector<std::string> CapturedLog::lines() const
{
    const std::lock_guard lock(mutex);
    return captured;
}

int CapturedLog::count(std::string_view text) const
{
    const std::lock_guard lock(mutex);
    return int(std::ranges::count_if(captured, [text](const auto& line) { return line.find(text) != line.npos; }));
}

} // namespace Kesto::Testing
