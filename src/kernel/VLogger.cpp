#include "kernel/VLogger.h"

#include "engine/Log.h"
#include "kernel/CircularBuffer.h"
#include "kernel/Unicode.h"
#include "kernel/WorkQueue.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <future>

namespace Kesto {

namespace {

std::atomic<LogLevel> globalLevel = LogLevel::info;
std::array<std::atomic<LogLevel>, enumTable<LogCategory>.size()> categoryOverrides;
std::atomic<bool> writesAtOnce = true;
std::atomic<bool> hasQueued = false;

std::mutex bufferMutex;
std::optional<CircularBuffer<std::string>> messageBuffer;

/// Started by the first queued line; writes what is left when the process ends.
WorkQueue& loggerQueue()
{
    static WorkQueue queue("Logger");
    hasQueued = true;
    return queue;
}

/// What a server sends reaches some lines; past this, a line gives the start of its message and the whole length.
constexpr std::size_t longestMessage = 4096;

std::string timeOfDay()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t wholeSeconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d %I:%M:%S", &local);
    return format("{0}.{1:000}", text, duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
}

std::string buildLine(
    LogCategory category, LogLevel level, TraceOverride forced, std::string_view text, FormatArguments arguments)
{
    try {
        std::string message = formatWith(text, arguments);
        if (message.size() > longestMessage)
            message = Helpers::excerpt(message, longestMessage);
        return format(
            "{0} Kesto [{1}] ({2}) [{3}]: {4}", forced.isSet ? '!' : '-', timeOfDay(), category, level, message);
    } catch (const FormatError& error) {
        return format("Exception generating log message (\"{0}\"): {1}", text, error);
    }
}

void writeLine(const std::string& line)
{
    writeLog(line);
    const std::lock_guard lock(bufferMutex);
    if (messageBuffer)
        messageBuffer->append(line);
}

} // namespace

void VLogger::log(
    Category category, Level level, TraceOverride forced, std::string_view text, FormatArguments arguments)
{
    if (!forced.isSet && !canLog(category, level))
        return;

    // The arguments are borrowed, so even a queued line is built here.
    std::string line;
    try {
        line = buildLine(category, level, forced, text, arguments);
    } catch (const std::exception&) {
        error(Category::core, "Exception creating log message: {0}", text);
        return;
    }
    if (writesAtOnce || level == Level::direct)
        writeLine(line);
    else
        loggerQueue().dispatch(loggerQueue(), [queued = std::move(line)] { writeLine(queued); });
}

bool VLogger::canLog(Category category, Level level)
{
    const Level limit = categoryOverrides[static_cast<std::size_t>(category)];
    return (limit != Level::none ? limit : activeLevel()) >= level;
}

LogLevel VLogger::activeLevel()
{
    return globalLevel;
}

void VLogger::setActiveLevel(Level level)
{
    info(Category::core, "VLogger setting Level: {0} -> {1}", activeLevel(), level);
    globalLevel = level;
}

void VLogger::overrideCategory(Category category, Level level)
{
    info(Category::core, "Overriding log level: {0} -> {1}", category, level);
    categoryOverrides[static_cast<std::size_t>(category)] = level;
}

void VLogger::useSystemLogging(bool isOn)
{
    writesAtOnce = isOn;
}

void VLogger::flush()
{
    if (!hasQueued)
        return;
    const auto written = std::make_shared<std::promise<void>>();
    const auto future = written->get_future();
    loggerQueue().dispatch(loggerQueue(), [written] { written->set_value(); });
    future.wait();
}

void VLogger::enableMessageBuffer(std::size_t size)
{
    const std::lock_guard lock(bufferMutex);
    messageBuffer.emplace(size);
}

void VLogger::disableMessageBuffer()
{
    const std::lock_guard lock(bufferMutex);
    messageBuffer.reset();
}

std::vector<std::string> VLogger::bufferedMessages()
{
    const std::lock_guard lock(bufferMutex);
    std::vector<std::string> lines;
    for (std::size_t index = 0; messageBuffer && index < messageBuffer->length(); ++index)
        lines.push_back((*messageBuffer)[index]);
    return lines;
}

void VLogger::reset()
{
    flush();
    useSystemLogging(true);
    disableMessageBuffer();
    globalLevel = Level::info;
    for (auto& limit : categoryOverrides)
        limit = Level::none;
}

} // namespace Kesto
