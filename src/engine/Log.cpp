#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Kesto {

namespace {

std::mutex logMutex;
LogSink logSink;

} // namespace

void writeLog(std::string_view line)
{
    const std::lock_guard lock(logMutex);
    if (logSink)
        return logSink(line);
    if (!line.empty())
        std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

LogSink redirectLog(LogSink sink)
{
    const std::lock_guard lock(logMutex);
    return std::exchange(logSink, std::move(sink));
}

} // namespace Kesto
