#pragma once

#include "kernel/Format.h"

#include <vector>

namespace Kesto {

enum class LogLevel { none, temp, direct, severe, error, warning, info, debug, trace };
constexpr auto enumNames(LogLevel)
{
    return nameTable({"None", "Temp", "Direct", "Severe", "Error", "Warning", "Info", "Debug", "Trace"});
}

enum class LogCategory {
    temp,
    general,
    core,
    services,
    events,
    network,
    input,
    ui,
    audio,
    video,
    media,
    runtime,
    storage,
    content,
    mvc,
    test,
    analytics,
    internal,
    processFlow,
    deepLink,
};
constexpr auto enumNames(LogCategory)
{
    return nameTable({"Temp", "General", "Core", "Services", "Events", "Network", "Input", "UI", "Audio", "Video",
        "Media", "Runtime", "Storage", "Content", "MVC", "Test", "Analytics", "Internal", "ProcessFlow", "DeepLink"});
}

/// When set, forces a line past the level filter and marks it with "!".
struct TraceOverride {
    bool isSet = false;
};

/// The one logger, for any thread: `VLogger::info(LogCategory::core, "Loading config: {0}", path)`.
/// A filtered call formats nothing, so pass objects rather than their `toString()`. A bad format never throws.
class VLogger {
public:
    using Level = LogLevel;
    using Category = LogCategory;

    /// The call that logs at one level.
    struct Writer {
        Level level;

        template<typename... Arguments>
        void operator()(Category category, std::string_view text, const Arguments&... arguments) const
        {
            log(category, level, {}, text, {FormatArgument(arguments)...});
        }

        template<typename... Arguments>
        void operator()(
            Category category, TraceOverride forced, std::string_view text, const Arguments&... arguments) const
        {
            log(category, level, forced, text, {FormatArgument(arguments)...});
        }
    };

    static constexpr Writer trace{Level::trace};
    static constexpr Writer debug{Level::debug};
    static constexpr Writer info{Level::info};
    static constexpr Writer warning{Level::warning};
    static constexpr Writer error{Level::error};
    static constexpr Writer severe{Level::severe};
    /// Written on the caller's thread even where other lines are queued.
    static constexpr Writer direct{Level::direct};

    template<typename... Arguments>
    static void temp(std::string_view text, const Arguments&... arguments)
    {
        direct(Category::temp, text, arguments...);
    }

    static void log(Category, Level, TraceOverride, std::string_view text, FormatArguments);
    static bool canLog(Category, Level);

    static Level activeLevel();
    static void setActiveLevel(Level);
    /// `Level::none` removes the override.
    static void overrideCategory(Category, Level);

    /// On, a line is written by the thread that logs it; off, by the "Logger" thread.
    static void useSystemLogging(bool);
    /// Returns once the "Logger" thread has written every line handed to it so far.
    static void flush();

    static void enableMessageBuffer(std::size_t size);
    static void disableMessageBuffer();
    /// Oldest first.
    static std::vector<std::string> bufferedMessages();

    /// Back to the levels and the way of writing that the process began with.
    static void reset();
};

} // namespace Kesto
