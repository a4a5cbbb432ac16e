#pragma once

#include <functional>
#include <string_view>

namespace Kesto {

/// Writes one line to the program's log, which is standard output. Any thread.
void writeLog(std::string_view line);

using LogSink = std::function<void(std::string_view line)>;

/// Sends the log elsewhere (an empty sink: back to standard output) and returns the sink it replaces.
/// A sink is called under a lock, on the writer's thread, and must not log.
LogSink redirectLog(LogSink sink);

} // namespace Kesto
